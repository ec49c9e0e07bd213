/*
 * Turns the pointer and the slider into an aim angle, shows the preview and fires the shot. Game
 * events move m_State and m_IsPlaying, and BehaviourUpdate handles aiming only when the state is
 * SHOW_PREVIEW and play is on. A held pointer goes through AimFromPointer, which sets the angle,
 * m_StartDirect and m_IsHaveDirection; a later release reads them and calls Fire. In endless mode
 * the press itself starts the stream and further aiming only steers it. The launch point must be
 * set before dots or the idle ball are placed at it.
 */
#include "gameplay/aim/BallLinePreviewController.h"

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/SharedRecords.h"
#include "core/systems/Systems.h"
#include "engine/log/RequiredFields.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectGeometry.h"
#include "gameplay/aim/AimAngle.h"
#include "gameplay/aim/NavigatorController.h"
#include "screens/tutorial/TutorialSystem.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// AimLine and AimTutorialGuide keep references to these fields, not their values, so a record set
// later through SetModeData reaches them without rewiring. The references stay bound to this very
// object, so a copied or moved controller would still have helpers reading the old one.
BallLinePreviewController::BallLinePreviewController()
    : m_AimLine({m_BallData, m_BallLinePreviewData, m_BallsTemplateData, m_ParentObj}),
      m_IdleBall({m_BallData, m_BallsTemplateData, m_Camera, m_BallCountRect}),
      m_AddBallText({m_AddBallFx, m_AddBallCurve, m_AddBallFxTime, m_AddBallYPosDes}),
      m_Tutorial({m_TutorialArrow, m_TutorialArrowTarget, m_TutorialHand, m_TutorialHandConfig, m_TutorialView}),
      m_LiveViewDrag(m_pvpStreamObj) {}

void BallLinePreviewController::SetModeData(BallData& ballData, BallLinePreviewData& lineData) {
    m_BallData = &ballData;
    m_BallLinePreviewData = &lineData;
    // The cone follows the mode's record, which may differ from the one at start-up.
    m_MinAngle = lineData.AngleMin;
    // The cone is symmetric about straight up: an AngleMin of 10 allows 10 to 170 degrees.
    m_MaxAngle = 180.0f - lineData.AngleMin;
}

bool BallLinePreviewController::IsEndlessBall() const { return Components::Level && Components::Level->isEndlessBall; }

void BallLinePreviewController::RaiseEvent(GameEvent gameEvent, const Params& param) {
    if (EventController* bus = Bus()) bus->RaiseEvent(gameEvent, Box(this), param);
}

// ---- Start-up ------------------------------------------------------------------------------

void BallLinePreviewController::Start() { StartRoutine(IE_CreateDots()); }

engine::Routine BallLinePreviewController::IE_CreateDots() {
    co_await engine::WaitForFrames(2);
    GameObject* dotTemplate = m_AimLine.DotTemplate();
    // Without a template the id list stays empty and AimLine::Show returns at once, so aiming and
    // firing go on without a drawn line.
    if (!dotTemplate) co_return;
    // The dots are created at m_StartPoint, so it has to be worked out first.
    ResetStartPos();
    m_AimLine.CreateDots(dotTemplate, m_StartPoint);
}

void BallLinePreviewController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    engine::CheckRequiredFields("BallLinePreviewController",
                                {GLIMMER_REQUIRED(m_BallsTemplateData), GLIMMER_REQUIRED(m_GamePlayData),
                                 GLIMMER_REQUIRED(m_Camera), GLIMMER_REQUIRED(m_PreviewArea),
                                 GLIMMER_REQUIRED(m_PlayAreaRect), GLIMMER_REQUIRED(m_ParentObj),
                                 GLIMMER_REQUIRED(m_BallCountRect), GLIMMER_REQUIRED(m_Pointer)});
    if (NavigatorController* nav = m_NavBarController.Get()) nav->Init(this);
    ResetSlider();
    m_IdleBall.ReCreate();
    m_IdleBall.Measure();
    m_IsDragNavBar = false;
    // With the flag cleared, the next SetActiveAll(true) runs in full and gives the dots the
    // current skin's sprite.
    m_AimLine.ForgetShown();
    m_IsHaveDirection = false;
    float angleMin = m_BallLinePreviewData ? m_BallLinePreviewData->AngleMin : 0.0f;
    m_MinAngle = angleMin;
    m_MaxAngle = 180.0f - angleMin;
    m_AddBallText.FindText();
    m_Tutorial.HideHand();
}

// ---- Launch point --------------------------------------------------------------------------

void BallLinePreviewController::ResetStartPos() {
    engine::BoxCollider2D* zone = m_PreviewArea.Get();
    Vector3 p = m_StartPoint;
    float width = 0.0f;
    if (zone) {
        Vector3 scale = zone->transform()->lossyScale();
        Vector3 centre = zone->transform()->TransformPoint(Vector3(zone->offset()));
        width = zone->size().x * scale.x;
        // The launch height is taken from the bottom edge of the preview area. With a centre at y
        // -3, a height of 2 and scale 1 the edge is at -4; a ball radius of 0.2 then lifts the
        // point to -3.78.
        p = {centre.x, centre.y - 0.5f * zone->size().y * scale.y, 0.0f};
    }
    p.y += 1.1f * TrueRadius();
    p.z = 0.0f;
    // The same height goes to each record that exists, so that they agree with m_StartPoint on
    // where balls start.
    if (m_GamePlayData) m_GamePlayData->StartPosY = p.y;
    if (Components::Level) Components::Level->startPosY = p.y;
    if (Components::LevelPvp) Components::LevelPvp->startPosY = p.y;
    if (Components::Board) Components::Board->startPosY = p.y;
    if (m_BallLinePreviewData && m_BallLinePreviewData->IsRandomStartPos) {
        // Keeps a random start 1.5 radii inside each side: a width of 6 and a radius of 0.2 give x
        // between -2.7 and 2.7. An area too narrow for that margin uses the middle, which also
        // keeps the distribution's bounds in order.
        float g = 0.5f * width - 1.5f * TrueRadius();
        if (g > 0.0f) {
            std::uniform_real_distribution<float> x(-g, g);
            p.x = x(m_Random);
        } else {
            p.x = 0.0f;
        }
    }
    m_StartPoint = p;
    if (Systems::Tutorial) Systems::Tutorial->startShootPos = p;
}

// ---- Popups and slider ---------------------------------------------------------------------

void BallLinePreviewController::ShowPopup() {
    m_IsHaveDirection = false;
    m_IsPlaying = false;
}

void BallLinePreviewController::HidePopup() {
    m_IsHaveDirection = false;
    m_IsPlaying = true;
    ResetSlider();
}

void BallLinePreviewController::ResetSlider() {
    if (NavigatorController* nav = m_NavBarController.Get()) nav->ResetValue();
}

void BallLinePreviewController::RaiseLogPreviewCount() {
    // The counts are cleared once raised, so each report covers just the shots since the one
    // before.
    RaiseEvent(GameEvent::LOG_PREVIEW_COUNT, {m_InScreenDirectCount, m_NavBarDirectCount});
    m_InScreenDirectCount = 0;
    m_NavBarDirectCount = 0;
}

// ---- Events --------------------------------------------------------------------------------

void BallLinePreviewController::ReadyForAim() {
    m_State = State::SHOW_PREVIEW;
    m_StartDirect = Vector3::up();
    // A direction left over from the last turn would let a release fire without a new aim.
    m_IsHaveDirection = false;
    m_IsEndlessShooting = false;
    m_IdleBall.Show();
}

void BallLinePreviewController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        m_InScreenDirectCount = 0;
        m_NavBarDirectCount = 0;
        ResetStartPos();
        m_IsPlaying = true;
        // Bonus balls already held at the start become the baseline, so the first next turn
        // announces only those gained since.
        m_BallAddPreTurn = m_BallData ? m_BallData->NumberBallsBonus : 0;
        ReadyForAim();
        m_IdleBall.Place(m_StartPoint);
        m_Tutorial.ShowHandOnce(IsEndlessBall());
        if (Components::PvpComponent && Components::PvpComponent->isPlaying && m_BallLinePreviewData)
            m_BallLinePreviewData->SetNormalAim();
        break;
    case GameEvent::TEST_NEXT_TURN:
        OnNextTurn(param);
        break;
    case GameEvent::TEST_GAME_OVER:
    case GameEvent::TEST_WIN:
    case GameEvent::SHOW_CONTINUE:
    case GameEvent::CLIENT_DEAD_PVP:
        m_State = State::NO_PREVIEW;
        m_IsPlaying = false;
        RaiseLogPreviewCount();
        break;
    case GameEvent::CLICK_MENU:
        m_IdleBall.Hide();
        m_IsPlaying = false;
        m_State = State::NO_PREVIEW;
        m_IsHaveDirection = false;
        RaiseLogPreviewCount();
        break;
    case GameEvent::SKILL_UNDO_SHOT:
        ReadyForAim();
        m_IdleBall.Place(m_StartPoint);
        ResetSlider();
        break;
    case GameEvent::CLICK_PAUSE:
        // m_State is left alone, so closing the pause panel only has to set m_IsPlaying for aiming
        // to go on where it was.
        m_IsHaveDirection = false;
        m_IsPlaying = false;
        break;
    case GameEvent::CLICK_CLOSE_PAUSE:
    case GameEvent::CLICK_MEMBERSHIP_CLOSE_PANEL:
        HidePopup();
        break;
    case GameEvent::OPEN_POPUP_SHOP:
        m_IsPlaying = false;
        // Remembers what the shop was opened from, because closing it resumes play only for
        // Playing. A missing parameter counts as NoAction and leaves play off.
        m_ObjRaise = TryParam<PopupShopObjRaise>(param, 0).value_or(PopupShopObjRaise::NoAction);
        break;
    case GameEvent::CLOSE_POPUP_SHOP:
        m_IsPlaying = m_ObjRaise == PopupShopObjRaise::Playing;
        break;
    case GameEvent::OPEN_POPUP_BUY_SKILL:
        m_IsPlaying = false;
        break;
    case GameEvent::CLOSE_POPUP_BUY_SKILL:
        m_IsPlaying = true;
        break;
    case GameEvent::CONTINUE_AFTER_LOSE:
        m_IdleBall.Show();
        m_IsHaveDirection = false;
        m_IsPlaying = true;
        ResetSlider();
        m_State = State::SHOW_PREVIEW;
        if (Components::Continue && Components::Continue->continueCount == 2) m_IdleBall.MarkLastContinue();
        break;
    case GameEvent::SHOW_GDPR:
        // Only a visible preview is paused. If the dialog opens in NO_PREVIEW, closing it does not
        // switch aiming on.
        if (m_State == State::SHOW_PREVIEW) m_State = State::PAUSE_PREVIEW;
        break;
    case GameEvent::CLOSE_GDPR:
        if (m_State == State::PAUSE_PREVIEW) m_State = State::SHOW_PREVIEW;
        break;
    default:
        break;
    }
}

void BallLinePreviewController::OnNextTurn(const Params& param) {
    if (!m_IsPlaying) return;
    ReadyForAim();
    // Only x comes from the event; the height stays as ResetStartPos set it.
    if (auto next = TryParam<Vector3>(param, 0)) m_StartPoint.x = next->x;
    // Until the tutorial is done the point is worked out again, which also passes it on to the
    // tutorial as startShootPos. It has to happen before the idle ball is placed.
    if (!AimTutorialGuide::IsDone()) ResetStartPos();
    m_IdleBall.Place(m_StartPoint);
    int bonus = m_BallData ? m_BallData->NumberBallsBonus : 0;
    // Only the gain is passed on: a bonus going from 12 to 15 gives 3. The baseline moves up
    // afterwards, so the same balls are not counted again next turn.
    m_AddBallText.Show(m_BallCountRect.Get(), bonus - m_BallAddPreTurn);
    m_BallAddPreTurn = bonus;
    ResetSlider();
}

// ---- The frame: pointer, aim and release ----------------------------------------------------

void BallLinePreviewController::BehaviourUpdate() {
    PointerFrame pointer = m_Pointer ? m_Pointer->ReadPointer() : PointerFrame{};
    // Runs before the early returns, so the live view drag gets the pointer even while aiming is
    // off.
    m_LiveViewDrag.Update(pointer);
    if (m_State != State::SHOW_PREVIEW || !m_IsPlaying || !m_BallData || m_BallData->IsLockShoot) return;
    if (Systems::Tutorial && Systems::Tutorial->IsTutSkill()) return;
    if (IsEndlessBall()) m_StartPoint.x = 0.0f;

    if (pointer.isHeld && m_LiveViewDrag.State() != DragState::DRAGGING_LIVE_STREAM) {
        // A valid aim returns here because AfterAim would hide the line that was just drawn. An
        // invalid one, or endless mode, falls through to it.
        if (AimFromPointer(pointer)) return;
    } else if (pointer.isReleased && m_IsHaveDirection) {
        // During the tutorial a release fires only within 2.5 degrees of the target. Otherwise the
        // slider is reset and the player can aim again.
        bool allowed = AimTutorialGuide::IsDone() || AimTutorialGuide::IsOnTarget(m_StartDirect);
        if (!allowed || (IsEndlessBall() && m_IsEndlessShooting))
            ResetSlider();
        else
            Fire();
    } else {
        ResetSlider();
    }
    AfterAim();
}

bool BallLinePreviewController::ReadAim(const PointerFrame& pointer) {
    Vector2 s = pointer.position.xy();
    engine::Rect safe = engine::Screen::safeArea();
    // The world point uses the position clamped to the safe area, while the test for the board
    // below uses the raw one.
    Vector3 clamped{engine::Mathf::Clamp(s.x, safe.xMin(), safe.xMax()),
                    engine::Mathf::Clamp(s.y, safe.yMin(), safe.yMax()), 0.0f};
    engine::Camera* cam = m_Camera.Get();
    Vector3 w = cam ? cam->ScreenToWorldPoint(clamped) : clamped;
    bool onBoard = m_PlayAreaRect && engine::RectGeometry::ContainsScreenPoint(m_PlayAreaRect.Get(), s, cam);
    if (onBoard && w.y > m_StartPoint.y) {
        // With the slider held a touch on the board gives no aim.
        if (m_IsDragNavBar) return false;
        // The angle is measured from the right-hand direction: a touch one unit right of and one
        // above the launch point gives 45 degrees. Touches at or below the launch height do not
        // get here.
        angle = AimAngle::Between(Vector3{w.x, w.y, 0.0f} - m_StartPoint, Vector3::right());
        m_IsScreenDirect = true;
        return true;
    }
    if (m_IsDragNavBar) {
        angle = AimAngle::FromSlider(m_NavBarValue);
        m_IsScreenDirect = false;
        return true;
    }
    return false;
}

bool BallLinePreviewController::AimFromPointer(const PointerFrame& pointer) {
    bool valid = ReadAim(pointer);
    // When ReadAim returns false, angle still holds its last value. The direction is then rebuilt
    // from that value, and m_IsHaveDirection records that it is no new aim.
    angle = AimAngle::Clamp(angle, m_MinAngle, m_MaxAngle);
    m_StartDirect = AimAngle::Direction(angle);
    m_IsHaveDirection = valid;
    if (IsEndlessBall()) {
        SteerEndlessStream();
        return false;
    }
    if (!valid) return false;
    // Comes before Show: the first call of an aim switches every dot on, and Show then hides those
    // past the limit.
    m_AimLine.SetActiveAll(true);
    m_AimLine.Show(m_StartPoint, m_StartDirect);
    m_Tutorial.OnAim(m_StartDirect, GetFakeBallPos());
    return true;
}

// The running stream turns at once; any press starts it once.
void BallLinePreviewController::SteerEndlessStream() {
    // Written on each held frame, while the shot event below is raised just once until ReadyForAim
    // clears m_IsEndlessShooting.
    if (Components::Level) Components::Level->shootDirect = m_StartDirect.normalized();
    m_Tutorial.PointAimArrow(m_StartDirect, GetFakeBallPos());
    if (!m_IsEndlessShooting) {
        RaiseEvent(GameEvent::TEST_SHOT_BALL, {m_StartPoint, m_StartDirect});
        m_IsEndlessShooting = true;
    }
}

void BallLinePreviewController::Fire() {
    m_Tutorial.OnFire();
    // Set before the event is raised, so code reacting to the shot finds aiming already closed.
    // Endless mode reopens it at the end.
    m_State = State::NO_PREVIEW;
    m_IdleBall.Hide();
    if (m_History && m_History->IsAllowRecord()) {
        // The launch point is stored as a share of the board's width, so x 1.5 on a width of 6 is
        // recorded as 0.25.
        float playSizeX = Components::Level ? Components::Level->playSizeX : 0.0f;
        // Before the board is measured there is no width to relate the launch point to.
        m_History->AddActionShoot(angle, playSizeX > 0.0f ? m_StartPoint.x / playSizeX : 0.0f);
    }
    if (Components::Level) Components::Level->shootDirect = m_StartDirect.normalized();
    RaiseEvent(GameEvent::TEST_SHOT_BALL, {m_StartPoint, m_StartDirect});
    if (m_IsScreenDirect)
        ++m_InScreenDirectCount;
    else
        ++m_NavBarDirectCount;
    // The stream must stay steerable, so the state goes back to SHOW_PREVIEW. The flag keeps later
    // presses and releases from firing a second one.
    if (IsEndlessBall()) {
        m_IsEndlessShooting = true;
        m_State = State::SHOW_PREVIEW;
    }
}

void BallLinePreviewController::AfterAim() {
    m_AimLine.SetActiveAll(false);
    m_Tutorial.AfterAim(m_State == State::SHOW_PREVIEW, GetFakeBallPos());
    // Must follow the tutorial's AfterAim, which hides the aim arrow in every case; endless mode
    // keeps it visible between presses.
    if (IsEndlessBall()) m_Tutorial.PointAimArrow(m_StartDirect, GetFakeBallPos());
}

} // namespace Nalvo2
