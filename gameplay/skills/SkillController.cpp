/*
 * Turns skill events into changes on the board and in the ball data, and tracks which of the three
 * skills may be used now. Game events set the availability flags: a new turn opens lightning and
 * extra balls, a shot in a normal game closes them and opens undo, and a decided game closes all
 * three. The Can methods report these flags plus, where needed, whether the skill has something to
 * work on. SetModeData must supply the ball record before extra balls can be stored; endless games
 * hand them straight to the ball controller.
 */
#include "gameplay/skills/SkillController.h"

#include <cmath>

#include "core/components/Components.h"
#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableSystem.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/log/RequiredFields.h"
#include "events/progress/ProgressSystems.h"
#include "services/records/UserData.h"

namespace Nalvo2 {

void SkillController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    engine::CheckRequiredFields("SkillController", {GLIMMER_REQUIRED(m_UserData), GLIMMER_REQUIRED(m_BallController)});
    ResetAddBalls();
}

void SkillController::SetModeData(BallData& ballData, BallLinePreviewData&) { m_BallData = &ballData; }

void SkillController::ResetAddBalls() {
    if (m_BallData) m_BallData->NumberBallsSkill = 0;
}

bool SkillController::IsEndlessBall() { return Components::Level && Components::Level->isEndlessBall; }

// The store's own active component decides when there is one; the game object is asked only
// without it. An id with neither counts as inactive.
bool SkillController::IsObjectActive(int objID) {
    if (const IsActiveComponent* active = Components::MapIsActive->Find(objID)) return active->Value();
    const TransformComponent* t = Components::MapTransform->Find(objID);
    return t && t->Value && t->Value->gameObject()->activeSelf();
}

// Active obstacles with hit points above 0 count; no row is tested, so an active one above the
// visible rows counts as well. The walk ends at the first match.
bool SkillController::HasObstacleInView() {
    if (!Components::MapHitPoint) return false;
    for (int id : *Components::MapHitPoint->GetArrayObjID())
        if (IsObjectActive(id) && Components::MapHitPoint->Get(id).Value > 0) return true;
    return false;
}

bool SkillController::CanLightning() const { return m_IsCanLightning && HasObstacleInView(); }

bool SkillController::CanAddBalls() const {
    if (!m_IsCanAddBalls) return false;
    if (IsEndlessBall()) return m_BallController.Get() != nullptr;
    return m_BallData != nullptr;
}

bool SkillController::CanUndo() const { return m_IsCanUndo; }

void SkillController::SetAvailable(bool lightning, bool addBalls, bool undo) {
    m_IsCanLightning = lightning;
    m_IsCanAddBalls = addBalls;
    m_IsCanUndo = undo;
}

void SkillController::SetActive(engine::GameObject* obj, bool value) {
    if (obj) obj->SetActive(value);
}

void SkillController::ShowSkillButtons(bool show) {
    SetActive(m_InGameMoney.Get(), show);
    SetActive(m_SkillLightning.Get(), show);
    SetActive(m_SkillAddBalls.Get(), show);
    SetActive(m_SkillUndo.Get(), show);
}

void SkillController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        // A new game never gets the board of the last one back.
        ClearSnapshot();
        SetAvailable(true, true, false);
        // A PvP stage hides the buttons and the money, but the availability flags above are set
        // all the same.
        ShowSkillButtons(!(Components::PvpComponent && Components::PvpComponent->isPlaying));
        break;
    case GameEvent::TEST_SHOT_BALL:
        TakeSnapshot();
        // An endless stream never ends in a turn to undo, and keeps taking lightning and balls.
        if (IsEndlessBall())
            SetAvailable(true, true, false);
        else
            SetAvailable(false, false, true);
        break;
    case GameEvent::TEST_NEXT_TURN:
        // Skill balls last one turn, so they are dropped before the skill opens again.
        ResetAddBalls();
        SetAvailable(true, true, false);
        break;
    case GameEvent::TEST_WIN:
    case GameEvent::TEST_GAME_OVER:
    case GameEvent::CLICK_MENU:
        // A decided game takes no more skills: a second win, or a charge spent on a finished board.
        SetAvailable(false, false, false);
        break;
    case GameEvent::SKILL_LIGHTNING:
        if (Components::History) Components::History->AddActionSkill(GameAction::Lightning);
        if (Systems::WeeklyEvent) Systems::WeeklyEvent->OnUseLightningSkill();
        if (Systems::Achievement) Systems::Achievement->UseLightning(1);
        Lightning();
        if (m_UserData) m_UserData->IsUseLightning = true;
        break;
    case GameEvent::SKILL_ADD_BALLS:
        if (Components::History) Components::History->AddActionSkill(GameAction::AddBall);
        if (Systems::WeeklyEvent) Systems::WeeklyEvent->OnUseAddballSkill();
        if (Systems::Achievement) Systems::Achievement->UseMoreBall(1);
        AddBalls();
        break;
    case GameEvent::SKILL_UNDO_SHOT:
        if (Components::History) Components::History->AddActionSkill(GameAction::Undo);
        if (Systems::WeeklyEvent) Systems::WeeklyEvent->OnUseUndoSkill();
        if (Systems::Achievement) Systems::Achievement->UseUndo(1);
        // Undo works once per shot: afterwards its flag stays off until the next shot, while
        // lightning and balls are open again.
        if (m_IsCanUndo) {
            Undo();
            SetAvailable(true, true, false);
        }
        break;
    case GameEvent::SKILL_LIGHTNING_BALL:
        Lightning(); // the skin's own lightning counts for nothing
        break;
    default:
        break;
    }
}

void SkillController::Lightning() {
    // Of the conditions in CanLightning only the flag is checked here; a strike with no active
    // obstacle just finds nothing to hit.
    if (!m_IsCanLightning || !Components::MapHitPoint || !Systems::HitPoint) return;
    HitPointSystem& hitPoints = *Systems::HitPoint;
    const int remainBefore = hitPoints.GetCountObstacleRemain();
    // Taken once: retiring changes no map, so the walk sees every obstacle of this moment.
    auto ids = Components::MapHitPoint->GetArrayObjID();
    for (int id : *ids) {
        // Retired obstacles can still have an entry in the map, so inactive ids are passed over.
        if (!IsObjectActive(id)) continue;
        hitPoints.TakeDamageByPercent(id, m_SkillData.LightningHpPercent, this);
        if (!hitPoints.IsAlive(id)) {
            if (Systems::Disable) Systems::Disable->DisableObstacle(id);
            if (Systems::LevelTable) Systems::LevelTable->SetNoObstacle(id);
        }
        // Also told for an obstacle this strike has just killed, after it was disabled and its
        // table entry cleared.
        if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id)) groups->OnLightningHit(id);
    }
    // Only boards that end when cleared, and only when this strike cleared it: the mode is the
    // one being played, not the last one picked from the menu.
    const bool endsWhenCleared = Components::GameMode == Mode::Level || Components::GameMode == Mode::OneHundred;
    // A board already at 0 before the strike raises nothing: 3 to 0 is a win, 0 to 0 is not.
    if (endsWhenCleared && remainBefore > 0 && hitPoints.GetCountObstacleRemain() == 0)
        if (EventController* bus = m_EventController.Get()) bus->RaiseEvent(GameEvent::TEST_WIN, Box(this), {});
}

void SkillController::AddBalls() {
    if (!m_IsCanAddBalls) return;
    if (IsEndlessBall()) {
        if (BallController* balls = m_BallController.Get()) balls->AddBallEndless(ENDLESS_ADD_BALLS);
        return;
    }
    if (!m_BallData) return;
    BallData& d = *m_BallData;
    if (m_SkillData.IsAddBallsByPercent) {
        // Replaced, not added: a second use in the same turn grows from the first one's total.
        const float base = static_cast<float>(d.NumberBalls + d.NumberBallsBonus + d.NumberBallsSkill);
        // AddBallsPercent is a fraction: with 0.5, 50 balls and 10 bonus the first use gives 30.
        // The second starts from 90 and sets 45, for 105 in all; a part of a ball is dropped.
        d.NumberBallsSkill = static_cast<int>(std::floor(m_SkillData.AddBallsPercent * base));
    } else {
        // A fixed number does add up: two uses of 10 in one turn give 20.
        d.NumberBallsSkill += m_SkillData.AddBallsNumber;
    }
}

} // namespace Nalvo2
