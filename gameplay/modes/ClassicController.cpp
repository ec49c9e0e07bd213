/*
 * Runs an endless board game from events. A start clears the board, sets up a fresh grid and
 * table, and spawns the row of wave 1; each turn end then retires used items, moves the live
 * obstacles down one row and spawns the next wave at the top. The shared component maps hold the
 * obstacles, and the level table is rebuilt from them after each move. A row is first filled with
 * instance ids, where 0 means an empty column, then shuffled and placed. Setup has to succeed
 * before a row can be placed, since both the board and the table are needed.
 */
#include "gameplay/modes/ClassicController.h"

#include <random>

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/LevelComponent.h"
#include "core/components/TextRecords.h"
#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableComponent.h"
#include "core/groups/ObstacleActions.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "core/tweens/TweenSystem.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "events/progress/ProgressSystems.h"
#include "gameplay/modes/BoardQueries.h"

namespace Nalvo2 {
namespace {

// The column uses the board's numbering, as ConvertNormalColumn returns it, not the table's index
// that starts at 0.
engine::Vector3 CellPosition(const BoardComponent& board, int row, int col, int width = 1, int height = 1) {
    return BoardComponent::GetObstaclePosition(row, col, width, height, board.space, board.gridSize,
                                               board.zeroPoint.xy());
}

engine::GameObject* ObjectOf(int id) {
    const TransformComponent* t = Components::MapTransform->Find(id);
    return t && t->Value ? t->Value->gameObject() : nullptr;
}

// Null for an obstacle without hit points, so callers skip label placement for items such as the
// add-ball one.
engine::RectTransform* LabelOf(int id) {
    if (!Components::MapHitPoint->IsContain(id)) return nullptr;
    UITextComponent* text = Components::MapText->Find(id);
    return text ? text->Rect.Get() : nullptr;
}

// The label sits over the obstacle's first child, or over the obstacle without one.
engine::Vector3 LabelAnchor(const engine::GameObject* obj) {
    const engine::Transform* t = obj->transform();
    return t->childCount() > 0 ? t->GetChild(0)->position() : t->position();
}

bool OnRow(LaserType type) { return type == LaserType::Horizontal || type == LaserType::Both; }
bool OnColumn(LaserType type) { return type == LaserType::Verticle || type == LaserType::Both; }

// An obstacle with a group record goes through its group; the direct call serves those that have
// none.
void Retire(int id) {
    if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id))
        groups->DisableObstacle(id);
    else
        RetireObstacle(id);
}

} // namespace

// The list is emptied before the early return, so a second start doesn't keep old effects. Each
// child takes one entry even when its particle system is null, which keeps entry i matched to row
// i; the users of the list check for null. The children stay inactive until a continue plays them.
void ClassicController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    m_ContinueEffects.clear();
    if (!m_ContinueEffect) return;
    engine::Transform* holder = m_ContinueEffect->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::GameObject* child = holder->GetChild(i)->gameObject();
        m_ContinueEffects.emplace_back(child->GetComponent<engine::ParticleSystem>());
        child->SetActive(false);
    }
}

void ClassicController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW: StartGame(); break;
    case GameEvent::TEST_NEXT_TURN: NextTurn(); break;
    case GameEvent::CLICK_MENU: ClearOldObstacle(); break;
    case GameEvent::UPDATE_NEXT_POS:
        // Kept until the turn ends, when used add-ball items receive it as their next start
        // position.
        if (auto pos = TryParam<engine::Vector3>(param, 0)) m_NextStartPos = pos->xy();
        break;
    case GameEvent::CONTINUE_AFTER_LOSE:
        // Obstacles are put on their cells before the explosions are dealt.
        ResetObsPosAfterClickContinue();
        ContinueAfterLoseOld();
        break;
    default: break;
    }
}

// Created on first use unless SetSeedSource came earlier. The mask clears the sign bit, so a
// device seed is never negative.
Random& ClassicController::Draws() {
    if (!m_Random) m_Random.emplace(static_cast<int32_t>(std::random_device{}() & 0x7FFFFFFF));
    return *m_Random;
}

void ClassicController::StartGame() {
    Components::GameMode = Mode::Classic;
    if (Systems::HitPoint) Systems::HitPoint->GameMode = Mode::Classic;
    // The level's generator is seeded from this mode's own draws, with 1 to 99, so a fixed seed
    // source fixes both.
    if (Components::Level) Components::Level->random.emplace(Draws().Next(1, 100));
    // Clearing comes before Setup, which replaces the level table. If Setup fails, no row is
    // spawned, but the wave index still becomes 2 and the play is still logged.
    ClearOldObstacle();
    m_WaveIndex = 1;
    if (Setup()) SpawnNewRow(1);
    m_WaveIndex = 2;
    if (m_EventController) m_EventController->RaiseEvent(GameEvent::LOG_PLAY, Box(Mode::Classic), {0});
    if (Systems::DailyMission) Systems::DailyMission->AddValueMission("playClassicMode2Times", 1);
}

bool ClassicController::Setup() {
    BoardComponent* board = BoardToSpawnOn();
    if (!board) return false;
    // The grid is applied first because the continue effects placed at the end read the board's
    // spacing, cell size and zero point.
    m_Geometry.Apply(m_TotalRow, m_TotalColumn);
    Components::LevelTable = std::make_shared<LevelTableComponent>(m_TotalRow, m_TotalColumn);
    LevelTableComponent& table = *Components::LevelTable;
    // With 14 rows this is row 12, the same row SpawnObsById gives to new obstacles. Change the
    // two together.
    table.MaxRowView = m_TotalRow - 2;
    board->minCol = table.ConvertNormalColumn(0);
    board->maxCol = table.ConvertNormalColumn(m_TotalColumn - 1);
    board->isShowOutsideObstacle = m_IsShowOutsideObstacle;
    if (m_GamePlayData) board->startPosY = m_GamePlayData->StartPosY;
    m_NewRowObsArr.assign(static_cast<size_t>(m_TotalColumn), 0);
    PlaceContinueEffects();
    return true;
}

// Effect i covers row i of the grid measured at this start.
void ClassicController::PlaceContinueEffects() {
    const BoardComponent& board = *Components::Board;
    for (size_t i = 0; i < m_ContinueEffects.size(); ++i)
        if (engine::ParticleSystem* fx = m_ContinueEffects[i].Get())
            fx->transform()->SetPosition(CellPosition(board, static_cast<int>(i), 0));
}

// Column 0 and hit points 0 are placeholders: SpawnNewRow sets the real column after the shuffle
// and the hit points after that. m_DictData keeps the record as spawned. A failed spawn returns 0,
// which the row reads as an empty column.
int ClassicController::SpawnObsById(int typeId) {
    const ObstacleData record{typeId, m_TotalRow - 2, 0, 0};
    engine::GameObject* obj = Components::Board->SpawnObsById(typeId, record.Row, record.Col, record.HitPoint);
    if (!obj) return 0;
    const int id = obj->GetInstanceID();
    m_DictData[id] = record;
    return id;
}

void ClassicController::SpawnNewRow(int wave) {
    BoardComponent* board = Components::Board.get();
    LevelTableComponent* table = Components::LevelTable.get();
    if (!board || !table) return;
    Random& random = Draws();
    m_NewRowObsArr.assign(static_cast<size_t>(m_TotalColumn), 0);
    std::vector<int> normals;
    size_t k = 0;
    auto put = [&](int id) {
        // Entries beyond the column count are dropped from the row, not written past its end. The
        // default bands stay within 12 columns: one add-ball item, at most one bonus and at most
        // 10 bricks.
        if (k < m_NewRowObsArr.size()) m_NewRowObsArr[k] = id;
        ++k;
    };
    put(SpawnObsById(ClassicSpawnData::ADD_BALL_TYPE));
    if (m_SpawnData.IsNeedSpawnBonus(wave)) {
        const std::vector<int>& pool = m_SpawnData.m_IdBonusArr;
        put(SpawnObsById(pool[static_cast<size_t>(random.Next(0, static_cast<int>(pool.size())))]));
    }
    const int count = m_SpawnData.GetNumNormalObs(wave, random);
    for (int i = 0; i < count; ++i) {
        const std::vector<int>& pool = m_SpawnData.m_IdNormalObs;
        const int id = SpawnObsById(pool[static_cast<size_t>(random.Next(0, static_cast<int>(pool.size())))]);
        put(id);
        // Failed spawns are left out, so a doubling is not spent on an id of 0.
        if (id) normals.push_back(id);
    }
    // Picks by id, so the shuffle that follows does not affect which bricks are doubled.
    const std::vector<int> doubled = m_SpawnData.GetListDoubleHp(normals, wave, random);
    ClassicSpawnData::ShuffleArray(m_NewRowObsArr, random);

    const int row = m_TotalRow - 2;
    const MoveDownEffectConfig& move = board->moveDownConfig;
    for (int c = 0; c < m_TotalColumn; ++c) {
        const int id = m_NewRowObsArr[static_cast<size_t>(c)];
        if (id == 0) {
            table->SetNoObj(row, c, 1, 1);
            continue;
        }
        ObstacleComponent* o = Components::MapObstacle->Find(id);
        engine::GameObject* obj = ObjectOf(id);
        if (!o || !obj) continue;
        // The obstacle stores the board column, while the table is filled with the index c further
        // down. The position is set before the label, the laser parts and the item's target, since
        // those are derived from the object's place or its new column.
        o->Col = table->ConvertNormalColumn(c);
        obj->transform()->SetLocalPosition(CellPosition(*board, o->Row, o->Col, o->Width, o->Height));
        if (engine::RectTransform* label = LabelOf(id))
            BoardComponent::SetRectTransformPosition(label, LabelAnchor(obj), board->camera.Get());
        // The horizontal part sits at column 0 of the laser's row. The vertical part sits at the
        // middle row, 14 / 2 = 7, in the laser's column. A laser of type Both gets the two.
        if (const LaserComponent* laser = Components::MapLaser->Find(id)) {
            if (laser->ObjH && OnRow(laser->Type))
                laser->ObjH->transform()->SetLocalPosition(CellPosition(*board, o->Row, 0));
            if (laser->ObjV && OnColumn(laser->Type))
                laser->ObjV->transform()->SetLocalPosition(CellPosition(*board, m_TotalRow / 2, o->Col));
        }
        // The target lies straight below the item, on the balls' start line.
        if (AddBallComponent* item = Components::MapAddBall->Find(id))
            item->DesPos = {obj->transform()->position().x, m_GamePlayData ? m_GamePlayData->StartPosY : board->startPosY,
                            0};
        // Replaces the 0 given at spawn. In wave 20 a brick gets 20 hit points, or 40 if it was
        // picked for doubling.
        if (Components::MapHitPoint->IsContain(id) && Systems::HitPoint) {
            const bool isDoubled = std::find(doubled.begin(), doubled.end(), id) != doubled.end();
            Systems::HitPoint->SetHP(id, isDoubled ? 2 * wave : wave);
        }
        table->SetObjID(id, o->Row, c, o->Width, o->Height);
        if (Systems::Tweens) Systems::Tweens->TweenFadeIn(id, move.Time, move.EaseType);
    }
}

// The order matters: used items go before the move so they don't travel on, and the move frees the
// entry row before the new row takes it. A loss is raised inside the move, so its listeners run
// before the next row is spawned.
void ClassicController::NextTurn() {
    UpdateObstacleEndTurn();
    MoveAllObstacleDown();
    SpawnNewRow(m_WaveIndex);
    ++m_WaveIndex;
    // Sets the value instead of adding to it, so repeating it on later turns doesn't accumulate.
    if (m_WaveIndex >= MISSION_TURNS_WAVE && Systems::DailyMission)
        Systems::DailyMission->SetValueMission("complete50turnsClassicMode", 1);
}

// Lasers, add-ball items and direction changers stay in play until the turn in which they were
// activated ends; unused ones move down with the bricks.
void ClassicController::UpdateObstacleEndTurn() {
    const auto ids = Components::MapObstacle->GetArrayObjID();
    for (int id : *ids) {
        if (!IsLiveObstacle(id)) continue;
        bool retire = false;
        if (const LaserComponent* laser = Components::MapLaser->Find(id)) retire |= laser->IsActivated;
        if (AddBallComponent* item = Components::MapAddBall->Find(id); item && item->IsActivated) {
            item->NextStartPos = {m_NextStartPos.x, m_NextStartPos.y, 0};
            retire = true;
        }
        if (const ChangeDirectionComponent* c = Components::MapChangeDirection->Find(id)) retire |= c->IsActivated;
        if (retire)
            if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id)) groups->DisableObstacle(id);
    }
}

// Works in two passes: the first changes rows and starts the tweens, the second refills the table.
// A brick entering at row 12 raises the warning on its 11th move and loses on its 12th.
void ClassicController::MoveAllObstacleDown() {
    BoardComponent* board = Components::Board.get();
    LevelTableComponent* table = Components::LevelTable.get();
    if (!board || !table) return;
    const MoveDownEffectConfig& move = board->moveDownConfig;
    const auto ids = Components::MapObstacle->GetArrayObjID();
    bool lost = false;
    for (int id : *ids) {
        if (!IsLiveObstacle(id)) continue;
        ObstacleComponent& o = Components::MapObstacle->Get(id);
        o.Row -= 1;
        const bool hasHitPoints = Components::MapHitPoint->IsContain(id);
        if (o.Row == 1 && hasHitPoints) Raise(GameEvent::SHOW_WARNING);
        // A brick at row 0 stays live and is only noted here, so the rest of the board still
        // finishes its move. Being at or below 0 also catches one left there from an earlier turn.
        // Items without hit points are retired instead.
        if (o.Row <= 0) {
            if (hasHitPoints)
                lost = true;
            else
                Retire(id);
        }
        engine::GameObject* obj = ObjectOf(id);
        if (!obj) continue;
        const engine::Vector3 target = CellPosition(*board, o.Row, o.Col, o.Width, o.Height);
        if (engine::RectTransform* label = LabelOf(id)) {
            // The label travels the same offset as its obstacle. Its tween is stored under the
            // label's own id, apart from the obstacle's tween.
            const engine::Vector3 goal = LabelAnchor(obj) + (target - obj->transform()->localPosition());
            engine::Tween labelTween = board->TweenRectTransformPosition(label, goal, board->camera.Get());
            if (Systems::Tweens) Systems::Tweens->SetTween(label->GetInstanceID(), labelTween);
        }
        engine::Tween tween = engine::Tweens::MoveLocal(obj->transform(), target, move.Time).SetEase(move.EaseType);
        if (Systems::Tweens) Systems::Tweens->SetTween(id, tween);
        // The horizontal part jumps to the new row at once. The vertical part needs no change,
        // because moving down keeps the column.
        if (const LaserComponent* laser = Components::MapLaser->Find(id); laser && laser->ObjH && OnRow(laser->Type))
            laser->ObjH->transform()->SetLocalPosition(CellPosition(*board, o.Row, 0));
    }
    // Emptied once and refilled after all rows have changed; clearing and setting per obstacle
    // could wipe a cell that another one had just moved into. Obstacles retired in the first pass
    // are skipped.
    table->SetEmptyAll();
    for (int id : *ids) {
        if (!IsLiveObstacle(id)) continue;
        const ObstacleComponent& o = Components::MapObstacle->Get(id);
        table->SetObjID(id, o.Row, table->ConvertTrueColumn(o.Col), o.Width, o.Height);
        board->CheckObstaclOutside(id, m_IsShowOutsideObstacle);
    }
    // Raised after the table matches the new rows, and once, however many bricks reached row 0.
    if (lost) Raise(GameEvent::SHOW_CONTINUE);
}

void ClassicController::ResetObsPosAfterClickContinue() {
    if (!Components::Board) return;
    const auto ids = Components::MapObstacle->GetArrayObjID();
    for (int id : *ids)
        if (IsLiveObstacle(id)) Components::Board->SnapToCell(id);
}

// Obstacles with hit points in rows 0 to 2 take an explosion, which destroys them; items stay.
void ClassicController::ContinueAfterLoseOld() {
    const auto ids = Components::MapObstacle->GetArrayObjID();
    for (int id : *ids) {
        if (!IsLiveObstacle(id) || !Components::MapHitPoint->IsContain(id)) continue;
        // Rows 0, 1 and 2 pass; row 3 and above are left alone.
        if (Components::MapObstacle->Get(id).Row >= CONTINUE_ROWS) continue;
        if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id)) groups->OnExploseHit(0, id);
    }
    // Plays the effects of those same rows, or fewer when the holder has fewer children.
    for (size_t i = 0; i < m_ContinueEffects.size() && i < static_cast<size_t>(CONTINUE_ROWS); ++i)
        if (engine::ParticleSystem* fx = m_ContinueEffects[i].Get()) {
            fx->gameObject()->SetActive(true);
            fx->Play();
        }
}

void ClassicController::ClearOldObstacle() {
    if (Systems::Disable) Systems::Disable->ClearAllObstacle();
}

// Sends this controller as the sender and does nothing while no event bus is set.
void ClassicController::Raise(GameEvent gameEvent, const Params& param) {
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

} // namespace Nalvo2
