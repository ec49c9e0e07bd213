// The aim controller's frame: the pointer turned into an aim, the release that fires, the aim
// line's dots, the tutorial arrows and the drag of the match's live view.
#include <algorithm>

#include "core/components/Components.h"
#include "core/components/SharedRecords.h"
#include "core/systems/Systems.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectGeometry.h"
#include "gameplay/aim/AimAngle.h"
#include "gameplay/aim/BallLinePreviewController.h"
#include "gameplay/balls/BallComponents.h"
#include "screens/tutorial/TutorialSystem.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Null when the id has no transform component or its value is unset.
GameObject* DotObject(int id) {
    const TransformComponent* t = Components::MapTransform->Find(id);
    return t && t->Value ? t->Value->gameObject() : nullptr;
}

void SetActive(GameObject* obj, bool value) {
    if (obj && obj->activeSelf() != value) obj->SetActive(value);
}

} // namespace

// Past the guards, a held pointer aims, a release with a valid direction fires or resets, and
// anything else resets. A drawn aim returns early; the other paths end in AfterAim, which hides
// the line.
void BallLinePreviewController::BehaviourUpdate() {
    PointerFrame pointer = m_Pointer ? m_Pointer->ReadPointer() : PointerFrame{};
    // Runs before the guards, so the window can be dragged and the drag state cleared even while
    // aiming is off.
    CheckDragLiveStream(pointer);
    if (m_State != State::SHOW_PREVIEW || !m_IsPlaying || !m_BallData || m_BallData->IsLockShoot) return;
    if (Systems::Tutorial && Systems::Tutorial->IsTutSkill()) return;
    if (IsEndlessBall()) m_StartPoint.x = 0.0f;

    if (pointer.isHeld && m_dragState != DragState::DRAGGING_LIVE_STREAM) {
        if (AimFromPointer(pointer)) return;
    } else if (pointer.isReleased && m_IsHaveDirection) {
        // An unfinished tutorial accepts the shot only near its target direction. In endless mode
        // the press has already started the stream, so the release just resets the slider.
        bool allowed = IsTutorialDone() || IsOnTutorialTarget(m_StartDirect);
        if (!allowed || (IsEndlessBall() && m_IsEndlessShooting))
            ResetSlider();
        else
            Fire();
    } else {
        ResetSlider();
    }
    AfterAim();
}

// True only when the aim line was drawn and must stay for this frame. The angle and direction
// stored here are what Fire uses, since the release frame does not compute them again.
bool BallLinePreviewController::AimFromPointer(const PointerFrame& pointer) {
    Vector2 s = pointer.position.xy();
    engine::Rect safe = engine::Screen::safeArea();
    // Only the world point uses the clamped position; the board test below takes the raw one. With
    // a safe area starting at y 100, a touch at y 50 is converted as if at 100.
    Vector3 clamped{engine::Mathf::Clamp(s.x, safe.xMin(), safe.xMax()),
                    engine::Mathf::Clamp(s.y, safe.yMin(), safe.yMax()), 0.0f};
    engine::Camera* cam = m_Camera.Get();
    Vector3 w = cam ? cam->ScreenToWorldPoint(clamped) : clamped;
    bool onBoard = m_PlayAreaRect && engine::RectGeometry::ContainsScreenPoint(m_PlayAreaRect.Get(), s, cam);
    bool valid = false;
    // The angle is unsigned, so a point below the launch height would read like its mirror image
    // above; such a touch gives no aim. From a launch point (0, -4), a touch at (3, -1) has the
    // offset (3, 3) and aims at 45 degrees.
    if (onBoard && w.y > m_StartPoint.y) {
        // With the slider held a touch on the board gives no aim.
        if (!m_IsDragNavBar) {
            angle = AimAngle::Between(Vector3{w.x, w.y, 0.0f} - m_StartPoint, Vector3::right());
            m_IsScreenDirect = true;
            valid = true;
        }
    } else if (m_IsDragNavBar) {
        // A slider value of 0.5 gives 60 degrees, and 0 gives 90.
        angle = AimAngle::FromSlider(m_NavBarValue);
        m_IsScreenDirect = false;
        valid = true;
    }
    // Without a valid input the previous angle is kept and clamped again, and the false flag below
    // keeps a release from firing it.
    angle = AimAngle::Clamp(angle, m_MinAngle, m_MaxAngle);
    m_StartDirect = AimAngle::Direction(angle);
    m_IsHaveDirection = valid;

    if (IsEndlessBall()) {
        // The running stream turns at once; any press starts it once.
        if (Components::Level) Components::Level->shootDirect = m_StartDirect.normalized();
        PointArrow(m_TutorialArrow.Get(), m_StartDirect, false);
        if (!m_IsEndlessShooting) {
            RaiseEvent(GameEvent::TEST_SHOT_BALL, {m_StartPoint, m_StartDirect});
            m_IsEndlessShooting = true;
        }
        return false;
    }
    if (!valid) return false;
    SetActiveAllBalls(true);
    ShowBallLinePreview(m_StartDirect);
    if (IsTutorialRunning()) {
        bool onTarget = IsOnTutorialTarget(m_StartDirect);
        PointArrow(m_TutorialArrow.Get(), m_StartDirect, onTarget);
        PointArrow(m_TutorialArrowTarget.Get(), Systems::Tutorial->GetTargetDirect(), onTarget);
        if (m_TutorialView) {
            m_TutorialView->ShowTextHand(onTarget);
            m_TutorialView->TempHideDark();
        }
    }
    if (Systems::Tutorial && Systems::Tutorial->IsDoneTutorialHand()) HideTutorialHandHint();
    return true;
}

void BallLinePreviewController::Fire() {
    if (IsTutorialRunning() && m_TutorialView) {
        m_TutorialView->HideTutorialHand();
        m_TutorialView->ShowCloneBallsBack();
    }
    // Set before the event is raised, so that later frames stop at the guard in BehaviourUpdate.
    // Endless mode sets it back below to keep steering.
    m_State = State::NO_PREVIEW;
    if (GameObject* fake = m_FakeStartBall.Get()) fake->SetActive(false);
    if (m_History && m_History->IsAllowRecord()) {
        // The launch x is recorded as a share of the board width: 1.5 on a width of 6 gives 0.25.
        float playSizeX = Components::Level ? Components::Level->playSizeX : 0.0f;
        // Before the board is measured there is no width to relate the launch point to.
        m_History->AddActionShoot(angle, playSizeX > 0.0f ? m_StartPoint.x / playSizeX : 0.0f);
    }
    // Written before the event, so a listener that reads the level's direction finds this shot's.
    if (Components::Level) Components::Level->shootDirect = m_StartDirect.normalized();
    RaiseEvent(GameEvent::TEST_SHOT_BALL, {m_StartPoint, m_StartDirect});
    if (m_IsScreenDirect)
        ++m_InScreenDirectCount;
    else
        ++m_NavBarDirectCount;
    if (IsEndlessBall()) {
        m_IsEndlessShooting = true;
        m_State = State::SHOW_PREVIEW;
    }
}

void BallLinePreviewController::AfterAim() {
    SetActiveAllBalls(false);
    SetActive(m_TutorialArrow.Get(), false);
    if (IsTutorialRunning() && m_State == State::SHOW_PREVIEW && Systems::Tutorial) {
        // With no aim held, +x is tested in its place, so the arrow shows child 0 unless the
        // target itself lies within the tolerance of +x.
        PointArrow(m_TutorialArrowTarget.Get(), Systems::Tutorial->GetTargetDirect(),
                   IsOnTutorialTarget(Vector3::right()));
        if (m_TutorialView) {
            m_TutorialView->ShowTextHand(false);
            m_TutorialView->TempShowDark();
        }
    } else {
        SetActive(m_TutorialArrowTarget.Get(), false);
    }
    // Has to follow the hiding above, which turned this same arrow off.
    if (IsEndlessBall()) PointArrow(m_TutorialArrow.Get(), m_StartDirect, false);
}

bool BallLinePreviewController::IsOnTutorialTarget(Vector3 direction) const {
    if (!Systems::Tutorial) return false;
    return AimAngle::Between(direction, Systems::Tutorial->GetTargetDirect()) <= TUTORIAL_TARGET_DEGREES;
}

// The arrow at the idle ball along `direction`: child 1 when on target, else child 0.
void BallLinePreviewController::PointArrow(GameObject* arrow, Vector3 direction, bool isOnTarget) {
    if (!arrow) return;
    SetActive(arrow, true);
    engine::Transform* t = arrow->transform();
    t->SetPosition(GetFakeBallPos());
    SetTransformUp(t, direction.xy());
    if (t->childCount() > 0) SetActive(t->GetChild(0)->gameObject(), !isOnTarget);
    if (t->childCount() > 1) SetActive(t->GetChild(1)->gameObject(), isOnTarget);
}

// ---- Aim line ------------------------------------------------------------------------------

void BallLinePreviewController::SetActiveAllBalls(bool value) {
    // Repeated calls while aiming stop here, so a changed ball sprite reaches the dots only when
    // the line is next shown or hidden.
    if (m_IsShowAllBalls == value) return;
    m_IsShowAllBalls = value;
    engine::SpritePtr sprite = m_BallsTemplateData && m_BallsTemplateData->currentSprite
                                   ? engine::RecipeSprites::SpriteFor(m_BallsTemplateData->currentSprite)
                                   : nullptr;
    for (size_t i = 0; i < m_ListObjID.size(); ++i) {
        int id = m_ListObjID[i];
        // Dot 0 is not switched here, and ShowBallLinePreview does not place it either; only its
        // sprite is refreshed.
        if (i > 0) SetActive(DotObject(id), value);
        if (PreviewBallComponent* dot = Components::MapPreviewBall->Find(id))
            if (engine::SpriteRenderer* r = dot->Renderer.Get(); r && sprite && r->sprite() != sprite)
                r->SetSprite(sprite);
    }
}

// Walks a circle cast from the launch point in steps of the dot spacing, each step starting where
// the last one ended and in the direction it left. The caster counts bounces across the whole
// walk, so it is reset first.
void BallLinePreviewController::ShowBallLinePreview(Vector3 dir) {
    if (!m_BallLinePreviewData || !m_BallData) return;
    const BallLinePreviewData& data = *m_BallLinePreviewData;
    int n = static_cast<int>(m_ListObjID.size());
    if (n < 2) return;
    m_Caster.Reset(data.ReflectCountMax);
    bool golden = data.IsGoldenAim();
    int mask = golden ? data.CollideLayerAll : data.CollideLayerWall;
    float spacing = data.Distance2Balls;
    float ballScale = m_BallData->m_BallScale * m_BallData->m_BallScaleBySize;
    Vector3 position = m_StartPoint;
    Vector3 direction = dir.normalized();
    int limit = n;
    for (int i = 1; i < n; ++i) {
        int id = m_ListObjID[static_cast<size_t>(i)];
        PreviewBallComponent* dot = Components::MapPreviewBall->Find(id);
        GameObject* obj = DotObject(id);
        // A skipped dot does not advance the cast, so the next one takes its place on the line.
        if (!dot || !obj) continue;
        // Set anew on each call, which also brings back a dot that the bounce rule below hid in an
        // earlier frame.
        SetActive(obj, i < limit);
        dot->Direct = direction;
        AimSegment seg = m_Caster.MoveBallCircleCastLoop(position, dot->Direct, spacing, TrueRadius(), mask);
        if (golden && i >= 2 && seg.isReflected && seg.travelled < GOLDEN_HIDE_SHARE * spacing)
            SetActive(DotObject(m_ListObjID[static_cast<size_t>(i - 1)]), false); // too close to the bounce
        position = seg.position;
        direction = seg.direct;
        obj->transform()->SetPosition(position);
        SetTransformUp(obj->transform(), direction.xy());
        // With 3 dots allowed after the last bounce, reaching the maximum at dot 5 sets the limit
        // to 8: dots 6 and 7 show, 8 and later hide. The min keeps later dots from pushing the
        // limit outward.
        if (m_Caster.ReflectCount() >= data.ReflectCountMax) limit = std::min(limit, i + data.BallsAfterReflect);
        // The golden aim marks its bounces with big dots among small ones; the normal aim draws
        // all dots big.
        bool big = !golden || seg.isReflected;
        Vector3 scale = (big ? data.ScaleBallBig : data.ScaleBallSmall) * ballScale;
        obj->transform()->SetLocalScale(scale);
        if (engine::SpriteRenderer* r = dot->Renderer.Get())
            r->SetColor(golden && seg.isReflected ? data.ColorGolden : data.ColorNormal);
    }
}

// ---- The match's live view -----------------------------------------------------------------

void BallLinePreviewController::CheckDragLiveStream(const PointerFrame& pointer) {
    if (!pointer.isHeld) {
        m_dragState = DragState::NONE;
        return;
    }
    engine::Camera* main = engine::Camera::main();
    engine::RectTransform* window = m_pvpStreamObj.Get();
    // The first held frame decides what the press drags, and that holds until release. A press
    // begun elsewhere does not grab the window by sliding onto it.
    if (m_dragState == DragState::NONE) {
        bool onWindow = window && main && window->gameObject()->activeInHierarchy() &&
                        engine::RectGeometry::ContainsScreenPoint(window, pointer.position.xy(), main);
        if (onWindow) {
            m_dragState = DragState::DRAGGING_LIVE_STREAM;
            liveStreamStartPosition = window->position();
            liveStreamMouseStartPosition = main->ScreenToWorldPoint(pointer.position);
        } else {
            m_dragState = DragState::DRAGGING_BALL;
        }
    }
    // Moves by the pointer's offset since the grab, so the window does not jump to the pointer: at
    // x 2, grabbed at 2.5 and dragged to 4, it lands at 3.5.
    if (m_dragState == DragState::DRAGGING_LIVE_STREAM && window && main)
        window->SetPosition(liveStreamStartPosition +
                            (main->ScreenToWorldPoint(pointer.position) - liveStreamMouseStartPosition));
}

} // namespace Nalvo2
