/*
 * Builds a Level mode board, advances it turn by turn and detects the win. TEST_START_NEW leads to
 * StartGame, which chooses the level and passes it to SpawnLevel, or puts up a tutorial board
 * instead. TEST_NEXT_TURN leads to NextTurn, which retires used items and then either raises
 * TEST_WIN or moves the board down. Each spawn replaces the shared level table before it adds
 * obstacles, so the old board has to be cleared first. The ids kept in spawn order are what the
 * history and PvP snapshots are built from.
 */
#include "gameplay/modes/LevelController.h"

#include <algorithm>
#include <random>

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/LevelComponent.h"
#include "core/components/PlayerStateRecords.h"
#include "core/components/SharedRecords.h"
#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableComponent.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "engine/log/RequiredFields.h"
#include "gameplay/modes/BoardQueries.h"
#include "events/progress/ProgressSystems.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/IDataService.h"
#include "services/hub/ServicesManager.h"

namespace Nalvo2 {
namespace {

// The default applies when there is no remote service, and is also passed on to the service for
// its own lookup.
int RemoteInt(const char* key, int defaultValue) {
    Root::IDataService* remote = ServicesManager::DataRemote();
    return remote ? remote->GetInt(key, defaultValue) : defaultValue;
}

bool RemoteBool(const char* key, bool defaultValue) {
    Root::IDataService* remote = ServicesManager::DataRemote();
    return remote ? remote->GetBool(key, defaultValue) : defaultValue;
}

// Without a hit point system the count is 0, which NextTurn reads as no obstacles left.
int CountObstacleRemain() { return Systems::HitPoint ? Systems::HitPoint->GetCountObstacleRemain() : 0; }

} // namespace

LevelController::LevelController() = default;

void LevelController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    engine::CheckRequiredFields("LevelController",
                                {GLIMMER_REQUIRED(m_ListLevels), GLIMMER_REQUIRED(m_BallData),
                                 GLIMMER_REQUIRED(m_LevelNewConfig), GLIMMER_REQUIRED(m_GamePlayData)});
    // The list reports its events as plain integers; the callback turns them back into bus events
    // sent in this controller's name.
    if (m_ListLevels)
        m_ListLevels->eventControl = [this](int gameEvent, int levelIndex) {
            // Only CLICK_PLAY_LEVEL carries the index; CLICK_LEVEL_NO_LIFE carries nothing.
            const auto raised = static_cast<GameEvent>(gameEvent);
            Raise(raised, raised == GameEvent::CLICK_PLAY_LEVEL ? Params{levelIndex} : Params{});
        };
    // Emptied first, so a repeated start does not list the same children twice.
    m_ContinueEffects.clear();
    if (m_ContinueEffect)
        for (int i = 0; i < static_cast<int>(m_ContinueEffect->transform()->childCount()); ++i) {
            engine::GameObject* child = m_ContinueEffect->transform()->GetChild(i)->gameObject();
            // Added even when the child has no particle system, so that index i always stands for
            // child i; SpawnLevel derives the effect's position from that index.
            m_ContinueEffects.emplace_back(child->GetComponent<engine::ParticleSystem>());
            child->SetActive(false);
        }
    m_TutorialLevelData = LoadLevelAsset(TUTORIAL_LEVEL);
}

void LevelController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW: StartGame(); break;
    case GameEvent::TEST_NEXT_TURN:
        // The position is optional here; without it the last one from UPDATE_NEXT_POS stays in
        // force. It is stored before NextTurn because that method hands it to the add-ball items.
        if (auto pos = TryParam<engine::Vector3>(param, 0)) m_NextStartPos = *pos;
        NextTurn();
        break;
    case GameEvent::CLICK_MENU: ClearOldObstacle(); break;
    // Only moves the list on. GameController answers the same event with a delayed TEST_START_NEW,
    // and StartGame then reads the new index.
    case GameEvent::CLICK_NEXT_LEVEL:
        if (m_ListLevels) m_ListLevels->SetPlayNext();
        break;
    case GameEvent::UPDATE_NEXT_POS: m_NextStartPos = Param<engine::Vector3>(param, 0); break;
    case GameEvent::CONTINUE_AFTER_LOSE: ContinueAfterLose(Param<ContinueConfig>(param, 0)); break;
    default: break;
    }
}

void LevelController::StartGame() {
    ClearOldObstacle();
    Components::GameMode = Mode::Level;
    if (Systems::HitPoint) Systems::HitPoint->GameMode = Mode::Level;
    if (Systems::DailyMission) Systems::DailyMission->AddValueMission("play5ModeLevels", 1);

    // A PvP game takes the level map as it is: no history number is set and no remote replacement
    // is looked up.
    if (IsPvpPlaying()) {
        CurrentLevel = Components::PvpComponent->levelMap;
    } else if (m_ListLevels) {
        CurrentLevel = m_ListLevels->GetCurrent();
        // The list counts from 0 and the level numbers from 1, so index 0 is recorded and looked
        // up as level 1.
        const int number = m_ListLevels->currentIndex + 1;
        if (Components::History) {
            Components::History->SetNewGame();
            Components::History->SetLevel(number);
        }
        // Replacements are on unless the remote value differs from 1. A level without one keeps
        // the list's data, and the null is still stored in currentNewLevel so that an earlier
        // level's replacement does not linger.
        if (RemoteInt("LevelConfig", 1) == 1) {
            std::shared_ptr<const LevelData> replacement = m_LevelNewConfig ? m_LevelNewConfig->GetNewLevel(number) : nullptr;
            if (replacement) CurrentLevel = replacement;
            m_ListLevels->currentNewLevel = replacement;
        }
    }

    // While the tutorial runs, the level chosen above is not spawned and no LOG_PLAY is raised;
    // the board comes from the tutorial asset.
    if (Systems::Tutorial && Systems::Tutorial->IsRunTutorial()) {
        Systems::Tutorial->StartPlayFirstShoot();
        SpawnTutorialShoot(1);
    } else {
        SpawnLevel(CurrentLevel);
        if (m_ListLevels) {
            RaiseFrom(Box(Mode::Level), GameEvent::LOG_PLAY, {m_ListLevels->currentIndex});
            // Updated only after LOG_PLAY has been raised, so until then it still holds the index
            // of the earlier play.
            m_ListLevels->oldLevel = m_ListLevels->currentIndex;
        }
    }
    // Taken right after spawning, so the first history entry holds the starting hit points.
    SetHistoryLevelBricksInfo();
}

int LevelController::DrawSeed() {
    // Created on first use; a source that is already set is kept, which makes the seeds
    // repeatable. The mask drops the top bit so the value fits a non-negative int32: 0x80000005
    // becomes 5.
    if (!m_SeedSource) m_SeedSource.emplace(static_cast<int32_t>(std::random_device{}() & 0x7FFFFFFF));
    return m_SeedSource->Next(1, 100);
}

// Works in two passes: the first filters the placements and finds the height, the second spawns
// them. The table's size depends on the highest accepted row, so it cannot be created until the
// first pass is done. A null level falls back to the list's current one.
void LevelController::SpawnLevel(std::shared_ptr<const LevelData> level) {
    if (!level && m_ListLevels) {
        level = m_ListLevels->GetCurrent();
        m_ListLevels->SetLastPlayIndex();
    }
    m_LevelData = level;
    // Cleared before the early returns below, so that a failed load cannot be counted as a win in
    // NextTurn.
    m_HasLevel = false;
    if (!level) {
        engine::Debug::LogError("No Level Data");
        return;
    }
    BoardComponent* board = BoardToSpawnOn();
    if (!board) return;
    board->isShowOutsideObstacle = m_IsShowOutsideObstacle;
    const int seed = DrawSeed();
    // Reseeded before any type is looked up or spawned, so all later draws of this level come from
    // the one seed.
    Components::Level->random.emplace(seed);
    if (m_ABTestArt < 0) m_ABTestArt = 0;

    // Each placement's type once, in spawn order: unknown types (logged), and rows and columns
    // off the board (a broken asset or a peer's level), are left out, also of the row count. A
    // block outside the walls could never be reached, so the level could never be won.
    std::vector<std::pair<const ObstacleData*, ObstacleTypeRef>> placements;
    m_MaxRow = 0;
    const long long halfCols = board->totalColView / 2;
    for (const ObstacleData& o : level->ObsData) {
        ObstacleTypeRef type = board->GetObstacleTypeData(o.TypeID);
        if (!type) continue;
        // Checked before the row enters m_MaxRow, as one wild value would otherwise set the size
        // of the whole table.
        if (o.Row < 0 || o.Row > MAX_LEVEL_ROW) {
            engine::Debug::LogError("Obstacle " + std::to_string(o.TypeID) + " outside the board at row " +
                                    std::to_string(o.Row));
            continue;
        }
        // Columns are stored relative to the middle of the board. With 13 columns halfCols is 6,
        // so Col -6 becomes column 0, while a block of width 2 at Col 6 starts at 12, would end
        // past 13 and is rejected. The sum is done in long long so an extreme Col cannot overflow.
        const long long firstCol = o.Col + halfCols;
        if (firstCol < 0 || firstCol + type->Width > board->totalColView) {
            engine::Debug::LogError("Obstacle " + std::to_string(o.TypeID) + " outside the board at column " +
                                    std::to_string(o.Col));
            continue;
        }
        // Tracks the top row covered, not the row placed on: Row 9 with height 2 gives 10, and the
        // table then gets 11 rows.
        m_MaxRow = std::max(m_MaxRow, o.Row + type->Height - 1);
        // The pointer refers into level->ObsData; the local shared pointer keeps that data alive
        // until the spawn loop has finished.
        placements.emplace_back(&o, std::move(type));
    }
    m_HasLevel = !placements.empty();
    if (!m_HasLevel) engine::Debug::LogError("Level " + level->name + ": no obstacle on the board; nothing to play");
    m_DictData.clear();
    m_ListObstacleObjID.clear();
    NewGrid(m_MaxRow + 1);
    // The callback belongs to one table and NewGrid has just made a new one, so it must be
    // installed again for each level, after that call.
    if (RemoteBool("EnableAutoBallBack", true)) {
        LevelTableComponent* table = Components::LevelTable.get();
        table->totalHP = 0;
        // The table is shared and can outlive this controller (a scene reload), hence the handle.
        table->onClearHP = [self = engine::Ref<LevelController>(this), table] {
            table->onClearHP = nullptr; // once per level; the table runs a copy of this callback
            if (LevelController* controller = self.Get()) controller->Raise(GameEvent::TEST_BALLS_BACK);
        };
    }
    Raise(GameEvent::UPDATE_LINEDOWN, {m_MaxRow});

    if (m_GamePlayData) board->startPosY = m_GamePlayData->StartPosY;
    for (const auto& [data, type] : placements) SpawnOneObstacle(*data, *type);
    // Sorted once, after the last obstacle is in.
    Components::LevelTable->SortByRow();
    // Positions depend on the board's spacing, grid size and zero point, so they are worked out
    // again for each level.
    for (size_t i = 0; i < m_ContinueEffects.size(); ++i)
        if (engine::ParticleSystem* fx = m_ContinueEffects[i].Get())
            fx->transform()->SetPosition(BoardComponent::GetObstaclePosition(
                static_cast<int>(i), 0, 1, 1, board->space, board->gridSize, board->zeroPoint.xy()));
}

void LevelController::NewGrid(int rows) {
    // Replaces the shared table rather than emptying it; anyone still holding the old pointer
    // keeps the old table.
    Components::LevelTable = std::make_shared<LevelTableComponent>(rows, Components::Board->totalColView);
    // The table's visible range stops two short of the board's view: 15 rows in view give 13.
    Components::LevelTable->MaxRowView = Components::Board->totalRowView - 2;
}

void LevelController::SpawnOneObstacle(const ObstacleData& data, const ObstacleTypeData& type) {
    engine::GameObject* obj = Components::Board->SpawnObstacle(data, type);
    // A failed spawn is left out of both the id list and the dictionary, so it never shows up in
    // the snapshots.
    if (!obj) return;
    const int id = obj->GetInstanceID();
    m_ListObstacleObjID.push_back(id);
    m_DictData[id] = data;
}

// Puts up the single obstacle of a tutorial step. Steps count from 1, so step 1 uses ObsData[0]; a
// step outside the data does nothing. It does not clear the board, so the caller has to.
void LevelController::SpawnTutorialShoot(int step) {
    if (!m_TutorialLevelData || step < 1 || static_cast<size_t>(step) > m_TutorialLevelData->ObsData.size()) return;
    BoardComponent* board = Components::Board.get();
    if (!board) return;
    const ObstacleData& o = m_TutorialLevelData->ObsData[step - 1];
    ObstacleTypeRef type = board->GetObstacleTypeData(o.TypeID);
    if (!type) return;
    board->isShowOutsideObstacle = m_IsShowOutsideObstacle;
    // With Row 5 and height 2 this is 7 rows, with m_MaxRow 6 and m_MinRow 5.
    const int rows = o.Row + type->Height;
    m_MaxRow = rows - 1;
    m_MinRow = o.Row;
    NewGrid(rows);
    m_HasLevel = true;
    Raise(GameEvent::UPDATE_LINEDOWN, {m_MaxRow});
    if (m_GamePlayData) board->startPosY = m_GamePlayData->StartPosY;
    SpawnOneObstacle(o, *type);
}

void LevelController::NextTurn() {
    TutorialSystem* tutorial = Systems::Tutorial.get();
    if (tutorial && tutorial->IsFirstAimShoot()) {
        ClearOldObstacle();
        tutorial->StartPlaySecondShoot();
        tutorial->ShowTutSkillLightning();
        SpawnTutorialShoot(2);
        return;
    }
    if (tutorial && tutorial->IsSecondAimShoot()) {
        // Has to come before TEST_START_NEW, which leads back to StartGame, where IsRunTutorial
        // decides between the tutorial and a normal level.
        tutorial->EndTutorial();
        Raise(GameEvent::LOG_TUT_DONE);
        Raise(GameEvent::TEST_START_NEW);
        return;
    }

    // Starts at the top and is lowered by each live obstacle with hit points: with a top row of 10
    // and blocks at rows 4 and 7 it ends at 4. With none left it stays at 10.
    m_MinRow = m_MaxRow;
    const auto ids = Components::MapObstacle->GetArrayObjID();
    for (int id : *ids) {
        if (!IsLiveObstacle(id)) continue;
        ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id);
        // Lasers, add-ball items and direction changers that were hit stay in play until the turn
        // ends. The flag gathers all three checks so that an obstacle is disabled only once.
        bool retire = false;
        if (const LaserComponent* laser = Components::MapLaser->Find(id)) retire |= laser->IsActivated;
        if (AddBallComponent* item = Components::MapAddBall->Find(id); item && item->IsActivated) {
            // Set before DisableObstacle below, so the item already carries the new position when
            // it is taken off the board.
            item->NextStartPos = m_NextStartPos;
            retire = true;
        }
        if (const ChangeDirectionComponent* c = Components::MapChangeDirection->Find(id)) retire |= c->IsActivated;
        if (retire) {
            if (groups) groups->DisableObstacle(id);
            continue;
        }
        if (Components::MapHitPoint->IsContain(id))
            m_MinRow = std::min(m_MinRow, Components::MapObstacle->Get(id).Row);
    }
    SetHistoryLevelBricksInfo();
    engine::Debug::Log("Next turn");

    if (CountObstacleRemain() == 0) {
        // A level that could not be read, or had nothing on the board, is no win to store.
        if (!m_HasLevel) {
            engine::Debug::LogError("Level mode: no level in play; the turn ends without a win");
            return;
        }
        // The board is cleared, and any move down stopped, before TEST_WIN is raised.
        ClearOldObstacle();
        Raise(GameEvent::TEST_WIN);
        if (Systems::DailyMission) {
            Systems::DailyMission->AddValueMission("complete2Levels", 1);
            Systems::DailyMission->SetValueMission("completeAStageInLevelMode", 1);
        }
        return;
    }
    LineDown();
}

void LevelController::ClearOldObstacle() {
    // The move down is stopped first, so it is not left running on obstacles that are being
    // removed. m_DictData is kept; SpawnLevel empties it.
    StopLineDown();
    if (Systems::Disable) Systems::Disable->ClearAllObstacle();
    m_ListObstacleObjID.clear();
}

// Records one number per spawned obstacle, in spawn order, so a position in the list means the
// same obstacle all game. Values below 0 are stored as 0; an obstacle without hit points counts 1
// while live and 0 once gone. Blocks at 25 and -3 plus a live laser give 25, 0, 1.
void LevelController::SetHistoryLevelBricksInfo() {
    if (!Components::History || !Components::History->IsAllowRecord()) return;
    std::vector<int> hitPoints;
    hitPoints.reserve(m_ListObstacleObjID.size());
    for (int id : m_ListObstacleObjID) {
        if (const HitPointComponent* hp = Components::MapHitPoint->Find(id))
            hitPoints.push_back(std::max(0, hp->Value));
        else
            hitPoints.push_back(IsLiveObstacle(id) ? 1 : 0);
    }
    Components::History->AddHitPointAtTurn(hitPoints);
}

// Rebuilds the PvP brick list from scratch on each call. Unlike the history, it skips ids that
// have no obstacle component and passes hit points on unclamped, so entries carry their row and
// column instead of relying on position.
void LevelController::SetStreamLevelBricksInfo() {
    if (!IsPvpPlaying() || !Components::Level) return;
    std::vector<BrickInfo>& bricks = Components::Level->streamBricksInfo;
    bricks.clear();
    for (int id : m_ListObstacleObjID) {
        const ObstacleComponent* o = Components::MapObstacle->Find(id);
        if (!o) continue;
        const bool active = IsLiveObstacle(id);
        const HitPointComponent* hp = Components::MapHitPoint->Find(id);
        bricks.push_back({active, o->Row, o->Col, hp ? hp->Value : (active ? 1 : 0)});
    }
}

void LevelController::Raise(GameEvent gameEvent, const Params& param) { RaiseFrom(Box(this), gameEvent, param); }

void LevelController::RaiseFrom(const Box& sender, GameEvent gameEvent, const Params& param) {
    // Events raised before BehaviourStart has stored the event controller are dropped.
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, sender, param);
}

} // namespace Nalvo2
