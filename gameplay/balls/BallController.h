#pragma once
// Plays one shot. On TEST_SHOT_BALL the shot's balls are queued at the launch point and, seven
// frames later, the stream starts (BallStream); the first ball back fixes the next launch point
// (UPDATE_NEXT_POS), and once all are back TEST_NEXT_TURN is raised. Also the recall, SPEED_UP
// after TIME_X_SPEED, the undo of a shot, the skin's skill, endless-ball streams and the match
// hooks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/driver/EventController.h"
#include "core/obstacle_runtime/ObstacleController.h"
#include "core/events/EventInterfaces.h"
#include "core/events/LaunchPoint.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/InterfaceRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/object/RoutineSlot.h"
#include "gameplay/balls/BallCountLabel.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallEntities.h"
#include "gameplay/balls/BallInfo.h"
#include "gameplay/balls/BallLinePreviewData.h"
#include "gameplay/balls/BallPlayHooks.h"
#include "gameplay/balls/BallStream.h"
#include "gameplay/balls/RecallButtonBlink.h"
#include "gameplay/balls/ShotProgressRecorder.h"

namespace Nalvo2 {

class UserData;

// The ball controller is the scene's face of ball play: it keeps the scene references, hears the
// events and hands the work to its parts (the ball entities, the stream, the label, the recall
// button's blink and the progress recorder).
class BallController : public engine::Component,
                       public IEventBehaviour,
                       public IEventListener,
                       public ILaunchPointSource,
                       private IBallStreamOwner {
public:
    static constexpr float TIME_X_SPEED = BallStream::TIME_X_SPEED;
    static constexpr float HALF_TIME_X_SPEED = 5.0f;
    static constexpr long FRAMES_BEFORE_FIRST_BALL = 7;
    static constexpr float SKIN_SKILL_DELAY = 0.2f;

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
    void SetTextBallsCount(int ballsCount) { m_Label.Show(ballsCount); }
    // Stops the launch, switches every ball off and ends the stream.
    void HideAllBalls();
    // Yellow for bonus balls, white otherwise.
    void ChangeColorBall(bool isBonus) { m_Entities.SetColor(isBonus); }
    int GetTotalBalls() const;
    int GetTotalBallsWithoutPreview() const;
    int GetTotalBallsWithoutSkinAndPreview() const;
    // Endless-ball boards: `addBalls` more balls join the running stream's queue at once.
    void AddBallEndless(int addBalls);
    engine::Vector3 GetCurrentStartPos() const { return m_Stream.CurrentStartPos; }
    void StopUpdateProgressHistory() { m_Progress.Stop(); }
    // The recall: every ball stops and slides to the next launch point.
    void MoveAllBallBack();
    // One step of the stream; `isPreUpdate` marks the last step of a frame, the only one whose
    // move is drawn interpolated.
    void CustomBehaviourFixedUpdate(float deltaTime, bool isPreUpdate) { m_Stream.FixedStep(deltaTime, isPreUpdate); }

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
    const std::optional<engine::Vector3>& NextStartPos() const { return m_Stream.NextStartPos; }
    std::optional<engine::Vector3> NextLaunchPoint() const override { return m_Stream.NextStartPos; }

    // State, for the screens and the tests.
    bool IsBallRunning() const { return m_Stream.IsBallRunning(); }
    bool IsBallSpawning() const { return m_Stream.IsBallSpawning(); }
    float ShotTime() const { return m_Stream.ShotTime(); }
    int TimeTick() const { return m_Stream.TimeTick(); }
    int BallAddBonus() const { return m_BallAddBonus; }
    const std::vector<int>& ListBallObjID() const { return m_Entities.Ids(); }
    const std::string& ColorBallPreviewStr() const { return m_Label.PreviewColor(); }

private:
    // The stream's news, told on the event bus and the screens.
    void OnSpeedUp() override;
    void OnLongShot() override;
    void OnNextStartPos(engine::Vector3 next) override;
    void OnAllBallsBack(engine::Vector3 next) override;
    void ShowBallCount(int count) override { m_Label.Show(count); }

    engine::Routine IE_DelayRunBall(engine::Vector3 startPos);
    engine::Routine IE_ActiveBallSkill(float delay);
    void OnStartNew();
    void OnShot(const Params& param);
    void OnNextTurn();
    void OnGameEnd();
    void BindStream();
    void RaiseEvent(GameEvent gameEvent, const Params& param = {});
    bool IsEndlessBall() const;
    bool IsDoneTutorial() const;
    bool IsRecording() const;
    bool IsPvpPlaying() const;

    BallEntities m_Entities;
    BallStream m_Stream;
    BallCountLabel m_Label;
    RecallButtonBlink m_RecallBlink;
    ShotProgressRecorder m_Progress;
    engine::RoutineSlot m_Launch;
    engine::RoutineSlot m_SkinSkill;
    engine::Bounds m_BouncingBox;
    engine::Bounds m_PauseBox;
    bool m_IsUndoShot = false;
    int m_BallAddBonus = 0;
    bool m_IsPlaying = false;
};

} // namespace Nalvo2
