#include "gameplay/aim/BallLinePreviewController.h"

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/SharedRecords.h"
#include "core/helpers/CameraHelper.h"
#include "core/helpers/TransformHelper.h"
#include "core/pool/ScenePool.h"
#include "core/pool/TemplateHelper.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"
#include "gameplay/aim/NavigatorController.h"
#include "gameplay/balls/BallComponents.h"
#include "screens/tutorial/TutorialSystem.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

namespace {

GameObject* PooledCopy(const std::shared_ptr<const engine::ObjectTemplate>& tmpl, engine::Transform* parent) {
    GameObject* prefab = engine::Prefabs::Get(tmpl);
    if (!prefab) return nullptr;
    if (!ScenePool::HasPool(prefab)) TemplateHelper::SetUpTemplate(prefab);
    return TemplateHelper::Clone(prefab, parent);
}

} // namespace

BallLinePreviewController::BallLinePreviewController() : m_Caster(m_Board) {}

void BallLinePreviewController::SetModeData(BallData& ballData, BallLinePreviewData& lineData) {
    m_BallData = &ballData;
    m_BallLinePreviewData = &lineData;
    // The cone follows the mode's record, which may differ from the one at start-up.
    m_MinAngle = lineData.AngleMin;
    m_MaxAngle = 180.0f - lineData.AngleMin;
}

bool BallLinePreviewController::IsEndlessBall() const { return Components::Level && Components::Level->isEndlessBall; }

bool BallLinePreviewController::IsTutorialRunning() const {
    return Systems::Tutorial && Systems::Tutorial->IsRunTutorial();
}

bool BallLinePreviewController::IsTutorialDone() const {
    return !Systems::Tutorial || Systems::Tutorial->IsDoneTutorial();
}

void BallLinePreviewController::RaiseEvent(GameEvent gameEvent, const Params& param) {
    if (EventController* bus = Bus()) bus->RaiseEvent(gameEvent, Box(this), param);
}

// ---- Start-up ------------------------------------------------------------------------------

void BallLinePreviewController::Start() { StartRoutine(IE_CreateDots()); }

engine::Routine BallLinePreviewController::IE_CreateDots() {
    co_await engine::WaitForFrames(2);
    if (!m_BallLinePreviewData || !Components::MapPreviewBall) co_return;
    GameObject* prefab = engine::Prefabs::Get(m_BallLinePreviewData->Template);
    if (!prefab) {
        engine::Debug::LogWarning("BallLinePreviewController: no aim-dot template, the aim line is not drawn");
        co_return;
    }
    TemplateHelper::SetUpTemplate(prefab);
    ResetStartPos();
    for (int i = 0; i < m_BallLinePreviewData->NumberBalls; ++i) {
        GameObject* dot = TemplateHelper::Clone(prefab, m_ParentObj.Get());
        dot->transform()->SetPosition(m_StartPoint);
        int id = dot->GetInstanceID();
        Components::MapIsActive->Add(id, std::make_shared<IsActiveComponent>(dot, false));
        Components::MapTransform->Add(id, std::make_shared<TransformComponent>(dot->transform()));
        Components::MapPreviewBall->Add(
            id, std::make_shared<PreviewBallComponent>(Vector3{1, 1, 1}, dot->GetComponent<engine::SpriteRenderer>()));
    }
    m_ListObjID = *Components::MapPreviewBall->GetArrayObjID();
}

void BallLinePreviewController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    if (NavigatorController* nav = m_NavBarController.Get()) nav->Init(this);
    ResetSlider();
    ReCreateFakeStartBall();
    if (GameObject* fake = m_FakeStartBall.Get()) m_FakeBallStartScale = fake->transform()->localScale().x;
    m_IsDragNavBar = false;
    m_IsShowAllBalls = false;
    m_IsHaveDirection = false;
    float angleMin = m_BallLinePreviewData ? m_BallLinePreviewData->AngleMin : 0.0f;
    m_MinAngle = angleMin;
    m_MaxAngle = 180.0f - angleMin;
    if (engine::Camera* cam = m_Camera.Get()) m_lineXBallCount = 0.75f * cam->orthographicSize() * cam->aspect();
    if (engine::RectTransform* fx = m_AddBallFx.Get())
        m_AddBallFxTxt = fx->gameObject()->GetComponentInChildren<engine::Text>(true);
    HideTutorialHandHint();
}

void BallLinePreviewController::ReCreateFakeStartBall() {
    if (GameObject* old = m_FakeStartBall.Get()) TemplateHelper::Destroy(old);
    m_FakeStartBall = nullptr;
    if (!m_BallData || !m_BallData->Template) return;
    GameObject* fake = PooledCopy(m_BallData->Template, nullptr);
    if (!fake) return;
    fake->SetName("Fake Start Ball");
    fake->SetActive(false);
    m_FakeStartBall = fake;
    m_PreBallTemplate = m_BallData->Template;
}

// ---- Launch point, idle ball and label -----------------------------------------------------

void BallLinePreviewController::ResetStartPos() {
    engine::BoxCollider2D* zone = m_PreviewArea.Get();
    Vector3 p = m_StartPoint;
    float width = 0.0f;
    if (zone) {
        Vector3 scale = zone->transform()->lossyScale();
        Vector3 centre = zone->transform()->TransformPoint(Vector3(zone->offset()));
        width = zone->size().x * scale.x;
        p = {centre.x, centre.y - 0.5f * zone->size().y * scale.y, 0.0f};
    }
    p.y += 1.1f * TrueRadius();
    p.z = 0.0f;
    if (m_GamePlayData) m_GamePlayData->StartPosY = p.y;
    if (Components::Level) Components::Level->startPosY = p.y;
    if (Components::LevelPvp) Components::LevelPvp->startPosY = p.y;
    if (Components::Board) Components::Board->startPosY = p.y;
    if (m_BallLinePreviewData && m_BallLinePreviewData->IsRandomStartPos) {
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

engine::Vector3 BallLinePreviewController::GetFakeBallPos() const {
    GameObject* fake = m_FakeStartBall.Get();
    return fake ? fake->transform()->position() : m_StartPoint;
}

void BallLinePreviewController::ShowFakeBall() {
    GameObject* fake = m_FakeStartBall.Get();
    if (!fake) return;
    fake->SetActive(true);
    if (auto* r = fake->GetComponent<engine::SpriteRenderer>()) {
        if (m_BallsTemplateData && m_BallsTemplateData->currentSprite)
            r->SetSprite(engine::RecipeSprites::SpriteFor(m_BallsTemplateData->currentSprite));
        r->SetColor(engine::Color::white());
    }
    float s = m_FakeBallStartScale * (m_BallData ? m_BallData->m_BallScaleBySize : 1.0f);
    fake->transform()->SetLocalScale({s, s, 0.0f});
}

void BallLinePreviewController::PlaceFakeBallAndLabel() {
    if (GameObject* fake = m_FakeStartBall.Get()) fake->transform()->SetPosition(m_StartPoint);
    float side = m_StartPoint.x > m_lineXBallCount ? -0.25f : 0.25f;
    SetRectTransformPosition(m_BallCountRect.Get(), m_StartPoint + Vector3{side, 0.12f, 0.0f}, m_Camera.Get());
}

void BallLinePreviewController::SetRectTransformPosition(engine::RectTransform* rect, Vector3 worldPos,
                                                         engine::Camera* camera) {
    if (!rect) return;
    rect->SetAnchoredPosition(TransformHelper::WorldToCanvasPos(rect, camera, worldPos).xy());
    rect->SetLocalScale(Vector3::one());
}

void BallLinePreviewController::ShowAddBallTxtFx(engine::RectTransform* rect, int n) {
    engine::RectTransform* fx = m_AddBallFx.Get();
    if (n <= 0 || !fx) return;
    m_AddBallFxTween.Kill();
    fx->gameObject()->SetActive(true);
    engine::Vector2 start = rect ? rect->anchoredPosition() : fx->anchoredPosition();
    fx->SetAnchoredPosition(start);
    fx->SetLocalScale({0, 1, 1});
    engine::Text* text = m_AddBallFxTxt.Get();
    if (text) {
        text->SetText("+ " + std::to_string(n));
        text->SetAlpha(0.8f);
    }
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(fx, Vector3::one(), m_AddBallFxTime).SetEase(m_AddBallCurve));
    if (text) seq.Join(engine::TweenFade(text, 0.0f, m_AddBallFxTime));
    seq.Join(engine::TweenAnchorPosY(fx, start.y + m_AddBallYPosDes, m_AddBallFxTime));
    m_AddBallFxTween = seq;
}

// ---- Tutorial hand -------------------------------------------------------------------------

void BallLinePreviewController::CheckShowTutorialHand() {
    engine::Transform* hand = m_TutorialHand.Get();
    if (!hand || !Systems::Tutorial || Systems::Tutorial->IsDoneTutorialHand() || hand->gameObject()->activeSelf() ||
        IsEndlessBall())
        return;
    Systems::Tutorial->SetDoneTutorialHand();
    hand->gameObject()->SetActive(true);
    float halfWidth = CameraHelper::MainCamHalfWidth();
    const TutorialHandConfig& c = m_TutorialHandConfig;
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(
        engine::Tweens::Scale(hand, hand->localScale() * c.scaleBig, c.scaleToBigTime).SetEase(c.scaleAnimCurve));
    engine::Ref<engine::Transform> handRef(hand);
    seq.Append(engine::Tweens::Value(-0.5f * halfWidth, 0.5f * halfWidth, c.moveTime, [handRef](float x) {
                   if (engine::Transform* h = handRef.Get()) TransformHelper::SetX(h, x);
               }).SetEase(c.moveAnimCurve));
    seq.SetLoops(-1);
    m_TutorialHandTween = seq;
}

void BallLinePreviewController::HideTutorialHandHint() {
    m_TutorialHandTween.Kill();
    if (engine::Transform* hand = m_TutorialHand.Get()) hand->gameObject()->SetActive(false);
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
    RaiseEvent(GameEvent::LOG_PREVIEW_COUNT, {m_InScreenDirectCount, m_NavBarDirectCount});
    m_InScreenDirectCount = 0;
    m_NavBarDirectCount = 0;
}

// ---- Events --------------------------------------------------------------------------------

void BallLinePreviewController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        m_StartDirect = Vector3::up();
        m_InScreenDirectCount = 0;
        m_NavBarDirectCount = 0;
        ResetStartPos();
        m_IsPlaying = true;
        m_BallAddPreTurn = m_BallData ? m_BallData->NumberBallsBonus : 0;
        m_State = State::SHOW_PREVIEW;
        m_IsHaveDirection = false;
        m_IsEndlessShooting = false;
        ShowFakeBall();
        PlaceFakeBallAndLabel();
        CheckShowTutorialHand();
        if (Components::PvpComponent && Components::PvpComponent->isPlaying && m_BallLinePreviewData)
            m_BallLinePreviewData->SetNormalAim();
        break;
    case GameEvent::TEST_NEXT_TURN: {
        if (!m_IsPlaying) break;
        m_StartDirect = Vector3::up();
        m_State = State::SHOW_PREVIEW;
        m_IsHaveDirection = false;
        m_IsEndlessShooting = false;
        ShowFakeBall();
        if (auto next = TryParam<Vector3>(param, 0)) m_StartPoint.x = next->x;
        if (!IsTutorialDone()) ResetStartPos();
        PlaceFakeBallAndLabel();
        int bonus = m_BallData ? m_BallData->NumberBallsBonus : 0;
        ShowAddBallTxtFx(m_BallCountRect.Get(), bonus - m_BallAddPreTurn);
        m_BallAddPreTurn = bonus;
        ResetSlider();
        break;
    }
    case GameEvent::TEST_GAME_OVER:
    case GameEvent::TEST_WIN:
    case GameEvent::SHOW_CONTINUE:
    case GameEvent::CLIENT_DEAD_PVP:
        m_State = State::NO_PREVIEW;
        m_IsPlaying = false;
        RaiseLogPreviewCount();
        break;
    case GameEvent::CLICK_MENU:
        if (GameObject* fake = m_FakeStartBall.Get()) fake->SetActive(false);
        m_IsPlaying = false;
        m_State = State::NO_PREVIEW;
        m_IsHaveDirection = false;
        RaiseLogPreviewCount();
        break;
    case GameEvent::SKILL_UNDO_SHOT:
        m_State = State::SHOW_PREVIEW;
        m_StartDirect = Vector3::up();
        m_IsEndlessShooting = false;
        m_IsHaveDirection = false;
        ShowFakeBall();
        PlaceFakeBallAndLabel();
        ResetSlider();
        break;
    case GameEvent::CLICK_PAUSE:
        m_IsHaveDirection = false;
        m_IsPlaying = false;
        break;
    case GameEvent::CLICK_CLOSE_PAUSE:
    case GameEvent::CLICK_MEMBERSHIP_CLOSE_PANEL:
        HidePopup();
        break;
    case GameEvent::OPEN_POPUP_SHOP:
        m_IsPlaying = false;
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
        ShowFakeBall();
        m_IsHaveDirection = false;
        m_IsPlaying = true;
        ResetSlider();
        m_State = State::SHOW_PREVIEW;
        if (Components::Continue && Components::Continue->continueCount == 2)
            if (GameObject* fake = m_FakeStartBall.Get())
                if (auto* r = fake->GetComponent<engine::SpriteRenderer>()) r->SetColor(engine::Color::yellow());
        break;
    case GameEvent::SHOW_GDPR:
        if (m_State == State::SHOW_PREVIEW) m_State = State::PAUSE_PREVIEW;
        break;
    case GameEvent::CLOSE_GDPR:
        if (m_State == State::PAUSE_PREVIEW) m_State = State::SHOW_PREVIEW;
        break;
    default:
        break;
    }
}

} // namespace Nalvo2
