#pragma once
// Plays one shot. On TEST_SHOT_BALL the shot's balls are queued at the launch point and leave
// one after another; they move in fixed steps of the ball data's own rate, run inside the frame
// update and drawn with interpolation, bouncing by the cast loop and reporting every contact to
// the obstacle runtime. The first ball to reach the stop line fixes the next launch point
// (UPDATE_NEXT_POS); stopped balls slide there, and once all are back TEST_NEXT_TURN is raised.
// Also the recall, the speed-up after TIME_X_SPEED, the undo of a shot, the skin's skill,
// endless-ball streams and the match hooks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/driver/EventController.h"
#include "core/obstacle_runtime/ObstacleController.h"
#include "core/events/EventInterfaces.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/InterfaceRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/balls/BallCastLoop.h"
#include "gameplay/balls/BallComponents.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallInfo.h"
#include "gameplay/balls/BallLinePreviewData.h"
#include "gameplay/balls/BallPlayHooks.h"
#include "gameplay/balls/StoreBallBoard.h"

namespace Nalvo2 {

class UserData;

class BallController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    static constexpr float TIME_X_SPEED = 10.0f;
    static constexpr float HALF_TIME_X_SPEED = 5.0f;
    static constexpr long FRAMES_BEFORE_FIRST_BALL = 7;
    static constexpr float BALLBACK_BLINK_SECONDS = 0.5f;
    static constexpr float PROGRESS_SECONDS = 0.5f;
    static constexpr float SKIN_SKILL_DELAY = 0.2f;
    static constexpr float ADD_BALLS_COUNT_UP_SECONDS = 0.5f;

    BallController();

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override;
    // The driver's 60 Hz step is not the stream's: the stream steps inside BehaviourUpdate.
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // Keeps the mode's ball record (owned by the game flow); the aim record is not needed here.
    void SetModeData(BallData& ballData, BallLinePreviewData& lineData);
    // Creates ball entities until there are as many as the total count, and gives every ball the
    // current skin's sprite. Balls are never removed here.
    void UpdateListBallsMap();
    void SetTextBallsCount(int ballsCount);
    // Stops the launch, switches every ball off and ends the stream.
    void HideAllBalls();
    // Yellow for bonus balls, white otherwise.
    void ChangeColorBall(bool isBonus);
    static void SetObjectActive(engine::GameObject* obj, bool value);
    int GetTotalBalls() const;
    int GetTotalBallsWithoutPreview() const;
    int GetTotalBallsWithoutSkinAndPreview() const;
    // Endless-ball boards: `addBalls` more balls join the running stream's queue at once.
    void AddBallEndless(int addBalls);
    engine::Vector3 GetCurrentStartPos() const { return m_CurrentStartPos; }
    void StopUpdateProgressHistory();
    // The recall: every ball stops and slides to the next launch point.
    void MoveAllBallBack();
    // One step of the stream; `isPreUpdate` marks the last step of a frame, the only one whose
    // move is drawn interpolated.
    void CustomBehaviourFixedUpdate(float deltaTime, bool isPreUpdate);

    // Scene references.
    engine::Ref<EventController> m_EventController;
    bool m_IsOutScreenPause = false;
    BallData* m_BallData = nullptr; // the current mode's record, owned by the game flow
    BallsTemplateData* m_BallsTemplateData = nullptr;
    const BallInfos* m_BallInfos = nullptr;
    UserData* m_UserData = nullptr;
    engine::Ref<engine::Transform> m_ParentBalls;
    engine::Ref<engine::GameObject> m_StopBallObj;
    engine::Ref<engine::Text> m_TextBallCount;
    engine::Ref<ObstacleController> m_ObsController;
    // Put in place of the obstacle runtime, contacts go here (a recorder in tests).
    engine::InterfaceRef<IObstacleHitSink> m_HitSink;
    std::shared_ptr<IShotRecorder> m_History;
    engine::Ref<engine::Image> m_BallbackBtn;
    engine::SpritePtr m_BallbackOff;
    engine::SpritePtr m_BallbackOn;
    engine::Color m_ColorBallPreview = engine::Color::white();

    // Where the next shot starts; empty until the first ball stops.
    std::optional<engine::Vector3> NextStartPos;

    // State, for the screens and the tests.
    bool IsBallRunning() const { return m_IsBallRunning; }
    bool IsBallSpawning() const { return m_IsBallSpawning; }
    float ShotTime() const { return m_Clock.shotTime; }
    int TimeTick() const { return m_TimeTick; }
    int BallAddBonus() const { return m_BallAddBonus; }
    const std::vector<int>& ListBallObjID() const { return m_ListBallObjID; }
    const std::string& ColorBallPreviewStr() const { return m_ColorBallPreviewStr; }

private:
    engine::Routine IE_DelayRunBall(engine::Vector3 startPos);
    engine::Routine IE_EffectBallback();
    engine::Routine IE_UpdateProgress();
    engine::Routine IE_EffectAddBalls(int current, int old);
    engine::Routine IE_ActiveBallSkill(float delay);
    // The balls of the shot at the launch point, queued, the last one shown.
    void PrepareShot(engine::Vector3 startPos);
    // A shot's ball entity at the launch point, upright, at the mode's ball size.
    void PlaceAtLaunch(BallComponent& ball, engine::Vector3 position);
    // A ball waiting in the queue at `position`: hidden, aimed along the shot, its contacts forgotten.
    void QueueBall(const std::shared_ptr<BallComponent>& ball, engine::Vector3 position, BallPoolComponent& queue);
    // The template's scale by the board scale and the skin's size.
    engine::Vector3 BallScale() const;
    // Creates ball entities at `position` until there are as many as the total count, then
    // refreshes the list and the skin's sprite.
    void FillBallList(engine::Vector3 position);
    void LaunchBall(BallComponent& ball, int tickStart);
    void OnBallStop(BallComponent& ball, engine::Vector3 contact);
    void DrawBalls();
    void RefreshBallList();
    void ApplySkinSprite();
    void CreateBall(int index, engine::Vector3 position);
    void RaiseEvent(GameEvent gameEvent, const Params& param = {});
    void StartBallbackBlink();
    void StopBallbackBlink();
    void EffectAddBalls(int current, int old);
    void ActiveBallSkill(float delay);
    void StopRoutineHandle(int& handle);
    bool IsEndlessBall() const;
    bool IsDoneTutorial() const;
    bool IsRecording() const;
    engine::GameObject* BallPrefab() const;

    std::string m_ColorBallPreviewStr;
    std::vector<int> m_ListBallObjID;
    std::vector<std::shared_ptr<BallComponent>> m_ListBall; // the records of m_ListBallObjID
    StoreBallBoard m_Board;
    BallCastLoop m_CastLoop;
    engine::Bounds m_BouncingBox;
    engine::Bounds m_PauseBox;
    bool m_IsBallRunning = false;
    bool m_IsUndoShot = false;
    engine::Vector3 m_CurrentStartPos;
    BallShotClock m_Clock; // m_ShotTime and m_LastHitTime
    float m_ShotRealTime = 0.0f;
    float m_FixedDeltaTime = 1.0f / 60.0f;
    float m_RealDelayTime = 0.0f;
    bool m_IsSpeedX = false;
    bool m_IsBallbackBlinkStarted = false; // the recall button blinks once per shot
    int m_BallAddBonus = 0;
    bool m_IsPlaying = false;
    int m_TimeTick = 0;
    int m_DelayStartBall = 0;
    int m_UpdateProgress = 0;
    int m_EffectBallback = 0;
    int m_ActiveBallSkillCorou = 0;
    int m_EffectAddBallsCorou = 0;
    int m_CurentBalls = 0;
    bool m_IsEffectAddBallsRun = false;
    int m_PrevBallTickStart = 0;
    bool m_IsBallSpawning = false;
};

} // namespace Nalvo2
