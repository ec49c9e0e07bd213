#pragma once
// The launch point and the aiming: an idle ball waits at the bottom of the launch zone between
// shots; a drag on the board above the launch line (or the fine-tune slider) gives a clamped
// aim angle, the aim line follows it, and the release fires TEST_SHOT_BALL [start point,
// direction]. Also the count of how shots were aimed and the steering of endless-ball streams.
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
#include "engine/ui/RectTransform.h"
#include "gameplay/aim/AddBallTextEffect.h"
#include "gameplay/aim/AimLine.h"
#include "gameplay/aim/AimPointer.h"
#include "gameplay/aim/AimTutorialGuide.h"
#include "gameplay/aim/IdleBall.h"
#include "gameplay/aim/LiveViewDrag.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallInfo.h"
#include "gameplay/balls/BallLinePreviewData.h"
#include "gameplay/balls/BallPlayHooks.h"
#include "gameplay/balls/GamePlayData.h"

namespace Nalvo2 {

class NavigatorController;

// The aim controller is the scene's face of aiming: it keeps the scene references and the aim's
// state, hears the events, turns the pointer into an aim and fires; its parts draw the aim line,
// the idle ball and its label, the "+ n" of picked-up balls, the tutorial's guides and the drag
// of the live view.
class BallLinePreviewController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    enum class State : int { NO_PREVIEW = 0, SHOW_PREVIEW = 1, PAUSE_PREVIEW = 2 };
    using DragState = LiveViewDrag::DragState;

    static constexpr float TUTORIAL_TARGET_DEGREES = AimTutorialGuide::TUTORIAL_TARGET_DEGREES;
    static constexpr float GOLDEN_HIDE_SHARE = AimLine::GOLDEN_HIDE_SHARE;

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
    void ReCreateFakeStartBall() { m_IdleBall.ReCreate(); }
    // From the slider: its value is the cosine of the aim angle; held or let go.
    void SetNavBarValue(float value) { m_NavBarValue = value; }
    void SetDragNavBar(bool isDrag) { m_IsDragNavBar = isDrag; }
    // Puts an interface element over a world point, through `camera`, at scale 1.
    static void SetRectTransformPosition(engine::RectTransform* rect, engine::Vector3 worldPos, engine::Camera* camera) {
        IdleBall::SetRectTransformPosition(rect, worldPos, camera);
    }
    engine::Vector3 GetFakeBallPos() const { return m_IdleBall.Position(m_StartPoint); }
    bool IsClickDown() const { return m_IsHaveDirection; }
    // Places the launch point at the bottom of the launch zone (or at random along it).
    void ResetStartPos();
    // The aim line for direction `dir` from the launch point.
    void ShowBallLinePreview(engine::Vector3 dir) { m_AimLine.Show(m_StartPoint, dir); }
    void SetActiveAllBalls(bool value) { m_AimLine.SetActiveAll(value); }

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
    const std::vector<int>& ListObjID() const { return m_AimLine.Ids(); }
    engine::GameObject* FakeStartBall() const { return m_IdleBall.Object(); }
    DragState GetDragState() const { return m_LiveViewDrag.State(); }

private:
    engine::Routine IE_CreateDots();
    bool AimFromPointer(const PointerFrame& pointer); // true when the frame ends there
    // The angle from a touch on the board above the launch line, or from the held slider; none
    // for a touch elsewhere.
    bool ReadAim(const PointerFrame& pointer);
    void SteerEndlessStream();
    void Fire();
    void AfterAim();
    void ResetSlider();
    void RaiseEvent(GameEvent gameEvent, const Params& param = {});
    void RaiseLogPreviewCount();
    // The idle ball shown at the launch point, a new aim to take.
    void ReadyForAim();
    void OnNextTurn(const Params& param);
    bool IsEndlessBall() const;
    float TrueRadius() const { return m_BallData ? m_BallData->GetRadius() : 0.0f; }

    EventController* Bus() const { return m_EventController.Get(); }

    AimLine m_AimLine;
    IdleBall m_IdleBall;
    AddBallTextEffect m_AddBallText;
    AimTutorialGuide m_Tutorial;
    LiveViewDrag m_LiveViewDrag;
    State m_State = State::NO_PREVIEW;
    engine::Vector3 m_StartPoint;
    engine::Vector3 m_StartDirect = engine::Vector3::up();
    bool m_IsHaveDirection = false;
    engine::Ref<EventController> m_EventController;
    bool m_IsPlaying = false;
    bool m_IsDragNavBar = false;
    float m_NavBarValue = 0.0f;
    float m_MaxAngle = 180.0f;
    float m_MinAngle = 0.0f;
    float angle = 90.0f; // kept between frames
    int m_BallAddPreTurn = 0;
    int m_InScreenDirectCount = 0;
    int m_NavBarDirectCount = 0;
    bool m_IsScreenDirect = false;
    PopupShopObjRaise m_ObjRaise = PopupShopObjRaise::NoAction; // who opened the popup shop
    bool m_IsEndlessShooting = false;
    std::mt19937 m_Random{std::random_device{}()};
};

} // namespace Nalvo2
