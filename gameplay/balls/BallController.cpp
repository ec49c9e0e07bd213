#include "gameplay/balls/BallController.h"

#include <cmath>

#include "core/components/Components.h"
#include "core/components/SharedRecords.h"
#include "core/helpers/CameraHelper.h"
#include "core/helpers/MathHelper.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/pool/ScenePool.h"
#include "core/pool/TemplateHelper.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/balls/BallCountText.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/records/UserData.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

BallController::BallController() : m_CastLoop(m_Board) {
    m_Board.onAddBall = [this] {
        m_BallAddBonus += 1;
        if (IsEndlessBall()) AddBallEndless(1);
    };
}

void BallController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    if (GameObject* prefab = BallPrefab()) TemplateHelper::SetUpTemplate(prefab);
    if (engine::Camera* cam = CameraHelper::MainCam()) {
        Vector3 p = cam->transform()->position();
        float h = 2.0f * cam->orthographicSize();
        m_BouncingBox = engine::Bounds({p.x, p.y, 0}, {h * cam->aspect(), h, 10});
        m_PauseBox = m_BouncingBox;
    }
    m_IsBallRunning = false;
    m_ColorBallPreviewStr = engine::ToHtmlRGBA(m_ColorBallPreview);
    m_Board.m_ObsController = m_ObsController;
    m_Board.m_HitSink = m_HitSink;
    m_CastLoop.SetStopObject(m_StopBallObj.Get());
    UpdateListBallsMap();
}

void BallController::SetModeData(BallData& ballData, BallLinePreviewData&) { m_BallData = &ballData; }

int BallController::GetTotalBalls() const { return m_BallData ? Nalvo2::GetTotalBalls(*m_BallData) : 0; }

int BallController::GetTotalBallsWithoutPreview() const {
    return m_BallData ? Nalvo2::GetTotalBallsWithoutPreview(*m_BallData) : 0;
}

int BallController::GetTotalBallsWithoutSkinAndPreview() const {
    return m_BallData ? Nalvo2::GetTotalBallsWithoutSkinAndPreview(*m_BallData) : 0;
}

bool BallController::IsEndlessBall() const { return Components::Level && Components::Level->isEndlessBall; }

bool BallController::IsDoneTutorial() const { return !Systems::Tutorial || Systems::Tutorial->IsDoneTutorial(); }

bool BallController::IsRecording() const { return m_History && m_History->IsAllowRecord(); }

GameObject* BallController::BallPrefab() const {
    if (!m_BallData || !m_BallData->Template) return nullptr;
    GameObject* prefab = engine::Prefabs::Get(m_BallData->Template);
    if (prefab && !ScenePool::HasPool(prefab)) TemplateHelper::SetUpTemplate(prefab);
    return prefab;
}

void BallController::RaiseEvent(GameEvent gameEvent, const Params& param) {
    if (EventController* bus = m_EventController.Get()) bus->RaiseEvent(gameEvent, Box(this), param);
}

// ---- Ball entities -------------------------------------------------------------------------

void BallController::CreateBall(int index, Vector3 position) {
    GameObject* prefab = BallPrefab();
    if (!prefab) {
        engine::Debug::LogError("BallController: no ball template");
        return;
    }
    GameObject* obj = TemplateHelper::Clone(prefab, m_ParentBalls.Get());
    obj->SetName(std::to_string(index));
    obj->transform()->SetPosition(position);
    int id = obj->GetInstanceID();
    auto* renderer = obj->GetComponent<engine::SpriteRenderer>();
    Components::MapIsActive->Add(id, std::make_shared<IsActiveComponent>(obj, false));
    Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj->transform()));
    auto ball = std::make_shared<BallComponent>(Vector3{1, 1, 1}, true, false, renderer);
    ball->obj = obj;
    Components::MapBall->Add(id, ball);
}

void BallController::RefreshBallList() {
    auto ids = Components::MapBall->GetArrayObjID();
    m_ListBallObjID = *ids;
    m_ListBall.clear();
    m_ListBall.reserve(m_ListBallObjID.size());
    for (int id : m_ListBallObjID) m_ListBall.push_back(Components::MapBall->GetShared(id));
}

void BallController::UpdateListBallsMap() { FillBallList(Vector3::zero()); }

void BallController::FillBallList(Vector3 position) {
    if (!Components::MapBall) return;
    int count = static_cast<int>(Components::MapBall->Count());
    int total = GetTotalBalls();
    while (count < total) {
        int before = count;
        CreateBall(count, position);
        count = static_cast<int>(Components::MapBall->Count());
        if (count == before) break; // no template: nothing can be made
    }
    RefreshBallList();
    ApplySkinSprite();
}

void BallController::ApplySkinSprite() {
    if (!m_BallsTemplateData || !m_BallsTemplateData->currentSprite) return;
    engine::SpritePtr sprite = engine::RecipeSprites::SpriteFor(m_BallsTemplateData->currentSprite);
    for (const auto& ball : m_ListBall) {
        engine::SpriteRenderer* r = ball->Renderer.Get();
        if (r && r->sprite() != sprite) r->SetSprite(sprite);
    }
}

void BallController::HideAllBalls() {
    StopRoutineHandle(m_DelayStartBall);
    for (const auto& ball : m_ListBall)
        if (GameObject* obj = ball->obj.Get()) SetObjectActive(obj, false);
    m_IsBallRunning = false;
}

void BallController::ChangeColorBall(bool isBonus) {
    engine::Color c = isBonus ? engine::Color::yellow() : engine::Color::white();
    for (const auto& ball : m_ListBall)
        if (engine::SpriteRenderer* r = ball->Renderer.Get()) r->SetColor(c);
}

void BallController::SetObjectActive(GameObject* obj, bool value) {
    if (obj && obj->activeSelf() != value) obj->SetActive(value);
}

// ---- Label -----------------------------------------------------------------------------------

void BallController::SetTextBallsCount(int ballsCount) {
    engine::Text* label = m_TextBallCount.Get();
    if (!label) return;
    if (ballsCount <= 0 || !m_BallData) {
        SetObjectActive(label->gameObject(), false);
        return;
    }
    label->SetText(BallCountText(*m_BallData, ballsCount, m_ColorBallPreviewStr));
    SetObjectActive(label->gameObject(), true);
}

// ---- Events ----------------------------------------------------------------------------------

void BallController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW: {
        if (Systems::HitPoint) Systems::HitPoint->StartNew();
        m_IsPlaying = true;
        m_IsUndoShot = false;
        NextStartPos.reset();
        m_BallAddBonus = 0;
        if (m_BallData) {
            m_BallData->NumberBallsBonus = 0;
            m_BallData->NumberBallsSkill = 0;
        }
        HideAllBalls();
        SetTextBallsCount(GetTotalBalls());
        ChangeColorBall(false);
        StopUpdateProgressHistory();
        m_CurentBalls = GetTotalBalls();
        if (IsRecording()) m_UpdateProgress = StartRoutine(IE_UpdateProgress());
        StopBallbackBlink();
        m_IsEffectAddBallsRun = true;
        break;
    }
    case GameEvent::TEST_SHOT_BALL: {
        m_IsUndoShot = false;
        const Vector3& start = Param<Vector3>(param, 0);
        const Vector3& direction = Param<Vector3>(param, 1);
        float startY = Components::Level ? Components::Level->startPosY : start.y;
        Vector3 startPoint{start.x, startY, start.z};
        engine::Debug::Log("startDirect: " + MathHelper::LogVector(direction));
        StopRoutineHandle(m_DelayStartBall);
        m_DelayStartBall = StartRoutine(IE_DelayRunBall(startPoint));
        if (Components::PvpComponent && Components::PvpComponent->isPlaying)
            RaiseEvent(GameEvent::PVP_TEST_SHOT_BALL, {startPoint, direction, GetTotalBalls()});
        if (IsRecording()) m_History->AddTotalBalls(GetTotalBalls());
        m_IsEffectAddBallsRun = false;
        break;
    }
    case GameEvent::TEST_BALLS_BACK:
        MoveAllBallBack();
        if (Components::PvpComponent && Components::PvpComponent->isPlaying)
            RaiseEvent(GameEvent::PVP_TEST_BALLS_BACK, {m_TimeTick});
        StopBallbackBlink();
        break;
    case GameEvent::TEST_NEXT_TURN:
        StopBallbackBlink();
        if (!m_IsPlaying) break;
        if (Systems::HitPoint) Systems::HitPoint->NewTurn();
        if (!IsEndlessBall() && m_BallData) {
            m_BallData->NumberBallsBonus += m_BallAddBonus;
            m_BallAddBonus = 0;
        }
        HideAllBalls();
        SetTextBallsCount(GetTotalBalls());
        ChangeColorBall(false);
        if (!IsDoneTutorial()) {
            m_CurrentStartPos.x = 0.0f;
            NextStartPos = Vector3{0.0f, m_CurrentStartPos.y, m_CurrentStartPos.z};
        }
        break;
    case GameEvent::TEST_GAME_OVER:
    case GameEvent::TEST_WIN:
        m_IsBallSpawning = false;
        [[fallthrough]];
    case GameEvent::CLICK_MENU:
        m_IsPlaying = false;
        if (engine::Text* label = m_TextBallCount.Get()) SetObjectActive(label->gameObject(), false);
        HideAllBalls();
        StopUpdateProgressHistory();
        break;
    case GameEvent::SKILL_ADD_BALLS:
        m_IsEffectAddBallsRun = true;
        EffectAddBalls(GetTotalBalls(), m_CurentBalls);
        break;
    case GameEvent::SKILL_UNDO_SHOT:
        m_BallAddBonus = 0;
        m_IsUndoShot = true;
        NextStartPos = m_CurrentStartPos;
        MoveAllBallBack();
        SetTextBallsCount(GetTotalBalls());
        break;
    case GameEvent::CLICK_PAUSE:
        m_IsPlaying = false;
        break;
    case GameEvent::CLICK_CLOSE_PAUSE:
        m_IsPlaying = true;
        break;
    case GameEvent::STEP_LINE_DOWN:
    case GameEvent::SET_TEXT_BALL_COUNT_PREVIEW:
        SetTextBallsCount(GetTotalBalls());
        break;
    case GameEvent::START_AFTER_PREVIEW:
        if (!(Components::PvpComponent && Components::PvpComponent->isPlaying)) ActiveBallSkill(SKIN_SKILL_DELAY);
        break;
    default:
        break;
    }
}

// ---- Routines of the screens: recall blink, progress, count-up, skin skill --------------------

void BallController::StopRoutineHandle(int& handle) {
    if (handle != 0) StopRoutine(handle);
    handle = 0;
}

void BallController::StartBallbackBlink() {
    if (m_EffectBallback == 0) m_EffectBallback = StartRoutine(IE_EffectBallback());
}

void BallController::StopBallbackBlink() {
    StopRoutineHandle(m_EffectBallback);
    if (engine::Image* btn = m_BallbackBtn.Get()) btn->SetSprite(m_BallbackOff);
}

engine::Routine BallController::IE_EffectBallback() {
    bool on = true;
    while (true) {
        if (engine::Image* btn = m_BallbackBtn.Get()) btn->SetSprite(on ? m_BallbackOn : m_BallbackOff);
        on = !on;
        co_await engine::WaitForSeconds(BALLBACK_BLINK_SECONDS);
    }
}

void BallController::StopUpdateProgressHistory() { StopRoutineHandle(m_UpdateProgress); }

engine::Routine BallController::IE_UpdateProgress() {
    auto totalHitPoints = [] { return Systems::HitPoint ? Systems::HitPoint->GetTotalObstacleHitPoint() : 0; };
    int t0 = totalHitPoints();
    HistoryComponent::isPlaying = true;
    while (HistoryComponent::isPlaying) {
        int current = totalHitPoints();
        // A board without hit points has no progress to measure: 0 rather than a division by zero.
        int percent = t0 > 0 ? static_cast<int>(std::floor(static_cast<float>(t0 - current) / t0 * 100.0f)) : 0;
        if (m_History) m_History->AddProgressPercent(percent);
        co_await engine::WaitForSecondsRealtime(PROGRESS_SECONDS);
    }
    m_UpdateProgress = 0;
}

void BallController::EffectAddBalls(int current, int old) {
    StopRoutineHandle(m_EffectAddBallsCorou);
    m_EffectAddBallsCorou = StartRoutine(IE_EffectAddBalls(current, old));
}

engine::Routine BallController::IE_EffectAddBalls(int current, int old) {
    m_CurentBalls = current;
    if (current <= 0) {
        SetTextBallsCount(0);
        co_return;
    }
    if (old >= current) {
        SetTextBallsCount(current);
        co_return;
    }
    float wait = ADD_BALLS_COUNT_UP_SECONDS / static_cast<float>(current - old);
    for (int n = old; n <= current; ++n) {
        if (!m_IsEffectAddBallsRun) co_return;
        SetTextBallsCount(n);
        if (n < current) co_await engine::WaitForSeconds(wait);
    }
}

void BallController::ActiveBallSkill(float delay) {
    StopRoutineHandle(m_ActiveBallSkillCorou);
    m_ActiveBallSkillCorou = StartRoutine(IE_ActiveBallSkill(delay));
}

engine::Routine BallController::IE_ActiveBallSkill(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    m_ActiveBallSkillCorou = 0;
    if (!m_BallInfos || !m_UserData) co_return;
    int index = m_UserData->BallIndex;
    if (index < 0 || index >= static_cast<int>(m_BallInfos->BallInfo.size())) {
        engine::Debug::LogWarning("BallController: no skin at index " + std::to_string(index));
        co_return;
    }
    switch (m_BallInfos->BallInfo[static_cast<size_t>(index)].SkillType) {
    case SkillType::Addball:
        RaiseEvent(GameEvent::SKILL_ADD_BALLS);
        break;
    case SkillType::Lightning:
        RaiseEvent(GameEvent::SKILL_LIGHTNING_BALL);
        break;
    default:
        break;
    }
}

} // namespace Nalvo2
