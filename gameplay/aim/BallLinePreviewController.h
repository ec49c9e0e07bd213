#pragma once
// The launch point and the aiming: an idle ball waits at the bottom of the launch zone between
// shots; a drag on the board above the launch line (or the fine-tune slider) gives a clamped
// aim angle, the aim line follows it as a row of dots with its reflections, and the release
// fires TEST_SHOT_BALL [start point, direction]. Also the ball-count label's place, the "+ n"
// text of picked-up balls, the tutorial's arrows and hand, the drag of the match's live view,
// the count of how shots were aimed, and the steering of endless-ball streams.
#include <memory>
#include <random>
#include <vector>

#include "core/buttons/EventButton.h"
#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/aim/AimLineCaster.h"
#include "gameplay/aim/AimPointer.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallInfo.h"
#include "gameplay/balls/BallLinePreviewData.h"
#include "gameplay/balls/BallPlayHooks.h"
#include "gameplay/balls/GamePlayData.h"
#include "gameplay/balls/StoreBallBoard.h"

namespace Nalvo2 {

class NavigatorController;

// The first-play tutorial's overlay as the aim drives it.
class IAimTutorialView {
public:
    virtual ~IAimTutorialView() = default;
    virtual void ShowTextHand(bool isOnTarget) = 0;
    virtual void TempHideDark() = 0;
    virtual void TempShowDark() = 0;
    virtual void HideTutorialHand() = 0;
    virtual void ShowCloneBallsBack() = 0;
};

// The aim-hand hint's animation.
struct TutorialHandConfig {
    float scaleBig = 1.2f;
    float scaleToBigTime = 0.3f;
    engine::AnimationCurve scaleAnimCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float moveTime = 1.0f;
    engine::AnimationCurve moveAnimCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

class BallLinePreviewController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    enum class State : int { NO_PREVIEW = 0, SHOW_PREVIEW = 1, PAUSE_PREVIEW = 2 };
    enum class DragState : int { NONE = 0, DRAGGING_BALL = 1, DRAGGING_LIVE_STREAM = 2 };

    // Within this many degrees of the tutorial's target direction a release fires.
    static constexpr float TUTORIAL_TARGET_DEGREES = 2.5f;
    // A golden-aim dot whose bounce lies closer than this share of the spacing hides the one before.
    static constexpr float GOLDEN_HIDE_SHARE = 0.4f;

    BallLinePreviewController();

    void Start() override;
    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override;
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // Keeps the mode's two records (owned by the game flow).
    void SetModeData(BallData& ballData, BallLinePreviewData& lineData);
    // Aiming suspended: a held direction is dropped.
    void ShowPopup();
    // Aiming resumed, the slider back at 0.
    void HidePopup();
    // A new, hidden idle ball from the current ball template.
    void ReCreateFakeStartBall();
    // From the slider: its value is the cosine of the aim angle; held or let go.
    void SetNavBarValue(float value) { m_NavBarValue = value; }
    void SetDragNavBar(bool isDrag) { m_IsDragNavBar = isDrag; }
    // Puts an interface element over a world point, through `camera`, at scale 1.
    static void SetRectTransformPosition(engine::RectTransform* rect, engine::Vector3 worldPos, engine::Camera* camera);
    engine::Vector3 GetFakeBallPos() const;
    bool IsClickDown() const { return m_IsHaveDirection; }
    // Places the launch point at the bottom of the launch zone (or at random along it).
    void ResetStartPos();
    // The aim line for direction `dir` from the launch point.
    void ShowBallLinePreview(engine::Vector3 dir);
    void SetActiveAllBalls(bool value);

    // Scene references.
    BallData* m_BallData = nullptr;
    BallLinePreviewData* m_BallLinePreviewData = nullptr;
    BallsTemplateData* m_BallsTemplateData = nullptr;
    GamePlayData* m_GamePlayData = nullptr;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::BoxCollider2D> m_PreviewArea;
    engine::Ref<engine::RectTransform> m_PlayAreaRect;
    engine::Ref<engine::Transform> m_ParentObj;
    engine::Ref<engine::RectTransform> m_BallCountRect;
    engine::Ref<engine::RectTransform> m_AddBallFx;
    engine::AnimationCurve m_AddBallCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float m_AddBallFxTime = 0.5f;
    float m_AddBallYPosDes = 50.0f;
    engine::Ref<NavigatorController> m_NavBarController;
    engine::Ref<engine::RectTransform> m_pvpStreamObj;
    engine::Ref<engine::GameObject> m_TutorialArrow;
    engine::Ref<engine::GameObject> m_TutorialArrowTarget;
    engine::Ref<engine::Transform> m_TutorialHand;
    TutorialHandConfig m_TutorialHandConfig;
    std::shared_ptr<IAimPointer> m_Pointer;
    std::shared_ptr<IAimTutorialView> m_TutorialView;
    std::shared_ptr<IShotRecorder> m_History;

    // State, for the other controllers and the tests.
    State GetState() const { return m_State; }
    engine::Vector3 StartPoint() const { return m_StartPoint; }
    engine::Vector3 StartDirect() const { return m_StartDirect; }
    bool IsHaveDirection() const { return m_IsHaveDirection; }
    bool IsPlaying() const { return m_IsPlaying; }
    float Angle() const { return angle; }
    int InScreenDirectCount() const { return m_InScreenDirectCount; }
    int NavBarDirectCount() const { return m_NavBarDirectCount; }
    const std::vector<int>& ListObjID() const { return m_ListObjID; }
    engine::GameObject* FakeStartBall() const { return m_FakeStartBall.Get(); }
    DragState GetDragState() const { return m_dragState; }

private:
    engine::Routine IE_CreateDots();
    void CheckDragLiveStream(const PointerFrame& pointer);
    bool AimFromPointer(const PointerFrame& pointer); // step 4: true when the frame ends there
    void Fire();
    void AfterAim();
    void ResetSlider();
    void RaiseEvent(GameEvent gameEvent, const Params& param = {});
    void RaiseLogPreviewCount();
    void ShowFakeBall();
    void PlaceFakeBallAndLabel();
    void ShowAddBallTxtFx(engine::RectTransform* rect, int n);
    void CheckShowTutorialHand();
    void HideTutorialHandHint();
    void PointArrow(engine::GameObject* arrow, engine::Vector3 direction, bool isOnTarget);
    bool IsOnTutorialTarget(engine::Vector3 direction) const;
    bool IsTutorialRunning() const;
    bool IsTutorialDone() const;
    bool IsEndlessBall() const;
    float TrueRadius() const { return m_BallData ? m_BallData->GetRadius() : 0.0f; }

    EventController* Bus() const { return m_EventController.Get(); }

    State m_State = State::NO_PREVIEW;
    engine::Vector3 m_StartPoint;
    engine::Vector3 m_StartDirect = engine::Vector3::up();
    std::vector<int> m_ListObjID;
    StoreBallBoard m_Board;
    AimLineCaster m_Caster;
    bool m_IsShowAllBalls = false;
    bool m_IsHaveDirection = false;
    engine::Ref<engine::GameObject> m_FakeStartBall;
    engine::Ref<EventController> m_EventController;
    bool m_IsPlaying = false;
    bool m_IsDragNavBar = false;
    float m_NavBarValue = 0.0f;
    float m_MaxAngle = 180.0f;
    float m_MinAngle = 0.0f;
    float angle = 90.0f; // kept between frames
    float m_lineXBallCount = 0.0f;
    int m_BallAddPreTurn = 0;
    int m_InScreenDirectCount = 0;
    int m_NavBarDirectCount = 0;
    bool m_IsScreenDirect = false;
    float m_FakeBallStartScale = 1.0f;
    PopupShopObjRaise m_ObjRaise = PopupShopObjRaise::NoAction; // who opened the popup shop
    std::shared_ptr<const engine::ObjectTemplate> m_PreBallTemplate;
    bool m_IsEndlessShooting = false;
    DragState m_dragState = DragState::NONE;
    engine::Vector3 liveStreamStartPosition;
    engine::Vector3 liveStreamMouseStartPosition;
    engine::Ref<engine::Text> m_AddBallFxTxt;
    engine::Tween m_AddBallFxTween;
    engine::Tween m_TutorialHandTween;
    std::mt19937 m_Random{std::random_device{}()};
};

} // namespace Nalvo2
