/*
 * Plays an endless mode on a timer, with rows built from text patterns. The patterns are parsed
 * once at the start; a new game fills the visible board with bands cut from one of them, and the
 * first shot starts a routine that drops the board step by step and adds bands above the view.
 * m_LastSpawnRow ties the two together: it tracks the top row of the newest band as it sinks and
 * decides when the next one is due. The routine ends on a loss and raises the game-over event,
 * which shows the result.
 */
#include "gameplay/modes/EndlessModeController.h"

#include <algorithm>
#include <random>

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/LevelComponent.h"
#include "core/grid/LevelTableComponent.h"
#include "core/helpers/StringHelper.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/systems/Systems.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "events/progress/ProgressSystems.h"
#include "gameplay/modes/RapidResultUI.h"
#include "services/records/GameProgressData.h"

namespace Nalvo2 {
namespace {

// First column of each block in a pattern band: columns 0 to 3, 4 to 8 and 9 to 12, so the middle
// block is 5 wide and the outer ones 4.
constexpr int BLOCK_START[] = {0, 4, 9};
constexpr int HEADER_VALUES = 4; // read and not used

} // namespace

std::optional<Tavik::FileTable> EndlessModeController::ParsePattern(const std::string& text, std::string& error) {
    Tavik::FileText fileText(text);
    const std::optional<int> rows = fileText.ReadNextInt("row count", error);
    if (!rows) return std::nullopt;
    const std::optional<int> cols = fileText.ReadNextInt("column count", error);
    if (!cols) return std::nullopt;
    // These values have to be read to move past them, since the table cells follow directly.
    for (int i = 0; i < HEADER_VALUES; ++i)
        if (!fileText.ReadNextInt("header value " + std::to_string(i + 1), error)) return std::nullopt;
    // Both sizes are checked before the cells are read, because the spawner takes whole bands and
    // fixed block columns from the table.
    if (*rows < BAND_ROWS) {
        error = "fewer than " + std::to_string(BAND_ROWS) + " rows: no band";
        return std::nullopt;
    }
    if (*cols < MIN_PATTERN_COLS) {
        error = "fewer than " + std::to_string(MIN_PATTERN_COLS) + " columns: " + std::to_string(*cols);
        return std::nullopt;
    }
    Tavik::FileTable table;
    if (!table.SetData(fileText, *rows, *cols)) {
        error = table.Error();
        return std::nullopt;
    }
    return table;
}

void EndlessModeController::LoadPatternFiles(const std::string& folder, std::vector<std::string>& texts,
                                             std::vector<std::string>& names) {
    // Numbering must have no gaps: with patterns 1, 2 and 4, loading stops after 2. A file that
    // exists but can't be read is skipped, and texts and names stay matched by index.
    for (int n = 1;; ++n) {
        const std::string path = folder + "/Pattern " + std::to_string(n);
        if (!engine::Assets::Exists(path + ".txt")) break;
        if (std::optional<std::string> text = engine::Assets::LoadText(path)) {
            texts.push_back(std::move(*text));
            names.push_back(path);
        }
    }
}

void EndlessModeController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    m_ListDataLevels.clear();
    for (size_t i = 0; i < listLevels.size(); ++i) {
        std::string error;
        std::optional<Tavik::FileTable> table = ParsePattern(listLevels[i], error);
        const std::string name = i < listNames.size() ? listNames[i] : "pattern " + std::to_string(i + 1);
        if (table)
            m_ListDataLevels.push_back(std::move(*table));
        else // the others still play
            engine::Debug::LogError("Rapid: " + name + " skipped: " + error);
    }
    if (m_ListDataLevels.empty()) engine::Debug::LogError("Rapid: no pattern file to play");
    if (m_BestTurnMain && m_GameProgress) m_BestTurnMain->SetText(std::to_string(m_GameProgress->BestTurnRapid));
}

void EndlessModeController::BehaviourFixedUpdate(float) {
    if (Components::Board) Components::Board->CheckWarningRapid();
}

void EndlessModeController::OnDisable() {
    m_Geometry.Restore();
    // Gives the board back the move settings saved by StartPlay. The reset lets the next game save
    // them anew.
    if (m_BoardMoveDown && Components::Board) Components::Board->moveDownConfig = *m_BoardMoveDown;
    m_BoardMoveDown.reset();
}

void EndlessModeController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        Components::GameMode = Mode::Rapid;
        if (Systems::HitPoint) Systems::HitPoint->GameMode = Mode::Rapid;
        if (m_EventController) m_EventController->RaiseEvent(GameEvent::LOG_PLAY, Box(Mode::Rapid), {0});
        ClearOldGame();
        StartPlay();
        if (Systems::DailyMission) Systems::DailyMission->AddValueMission("playRapidMode2Times", 1);
        break;
    case GameEvent::TEST_SHOT_BALL:
        // A non-zero handle means the drops are already running, so later shots in the same game
        // don't start a second routine.
        if (m_SpawnRoutine == 0 && !m_ListDataLevels.empty()) m_SpawnRoutine = StartRoutine(IESpawnEndless());
        break;
    case GameEvent::TEST_GAME_OVER:
        if (m_ResultUI) {
            m_ResultUI->UpdateRuby(m_Ruby ? *m_Ruby : 0);
            // Without a progress record, the drops of this game stand in for both the best and the
            // last result.
            m_ResultUI->Show(m_GameProgress ? m_GameProgress->BestTurnRapid : m_Drops,
                             m_GameProgress ? m_GameProgress->LastTurnRapid : m_Drops, m_IsNewBest);
        }
        break;
    case GameEvent::CLICK_MENU:
        ClearOldGame();
        if (m_ResultUI) m_ResultUI->Hide();
        if (m_BestTurnMain && m_GameProgress) m_BestTurnMain->SetText(std::to_string(m_GameProgress->BestTurnRapid));
        break;
    case GameEvent::CLICK_RETRY:
        if (m_ResultUI) m_ResultUI->Hide();
        break;
    default: break;
    }
}

Random& EndlessModeController::Draws() {
    if (!m_Random) m_Random.emplace(static_cast<int32_t>(std::random_device{}() & 0x7FFFFFFF));
    return *m_Random;
}

// The routine is stopped before the board is cleared, so it can't drop or spawn rows between
// games.
void EndlessModeController::ClearOldGame() {
    if (m_SpawnRoutine) StopRoutine(m_SpawnRoutine);
    m_SpawnRoutine = 0;
    if (Components::Board) Components::Board->ClearOldObstacle();
}

void EndlessModeController::StartPlay() {
    BoardComponent* board = Components::Board.get();
    if (!board) return;
    m_Geometry.Apply(TOTAL_ROW_VIEW, TOTAL_COLUMN_VIEW);
    // Twice the visible height leaves room for bands that wait above the view.
    Components::LevelTable = std::make_shared<LevelTableComponent>(2 * board->totalRowView, board->totalColView);
    LevelTableComponent& table = *Components::LevelTable;
    table.MaxRowView = board->totalRowView - 1;
    board->minCol = table.ConvertNormalColumn(0);
    board->maxCol = table.ConvertNormalColumn(board->totalColView - 1);
    board->isShowOutsideObstacle = false;
    if (m_GamePlayData) board->startPosY = m_GamePlayData->StartPosY;
    if (Components::Level) Components::Level->random.emplace(Draws().Next(1, 100));
    m_MinHP = START_MIN_HP;
    m_MaxHP = START_MAX_HP;
    // Saved once until OnDisable; on a replay the board already holds this mode's settings, and
    // saving those would lose the board's own.
    if (!m_BoardMoveDown) m_BoardMoveDown = board->moveDownConfig;
    board->moveDownConfig = moveDownConfig;
    // Needs the table and the starting hit points set above, because each band spawned raises the
    // hit-point range.
    LoadRandomLevel();
    m_Drops = 0;
    if (m_GameProgress) m_GameProgress->LastTurnRapid = 0;
    m_IsNewBest = false;
    UpdateTurnUIIngame();
}

// The pointer leads into m_ListDataLevels and holds until BehaviourStart fills that list again.
const Tavik::FileTable* EndlessModeController::PickFile() {
    if (m_ListDataLevels.empty()) return nullptr;
    return &m_ListDataLevels[static_cast<size_t>(Draws().Next(0, static_cast<int>(m_ListDataLevels.size())))];
}

void EndlessModeController::LoadRandomLevel() {
    const Tavik::FileTable* file = PickFile();
    if (!file || !Components::LevelTable) return;
    // The opening bands all come from one file, while each later band picks its own. Leftover rows
    // that don't fill a band are ignored.
    for (int r = FIRST_BAND_ROW; r <= Components::LevelTable->MaxRowView; r += BAND_ROWS)
        SpawnRandomRows(*file, BAND_ROWS * (file->GetTotalRows() / BAND_ROWS), r);
}

// Fills one band from left to right with randomly chosen blocks. A draw p names a pattern band (p
// / 3) and a block in it (p mod 3): p = 7 is the middle block of band 2.
void EndlessModeController::SpawnRandomRows(const Tavik::FileTable& file, int patternCount, int r) {
    BoardComponent* board = Components::Board.get();
    if (!board || patternCount <= 0) return;
    Random& random = Draws();
    int col = board->minCol;
    bool used5 = false;
    while (col <= board->maxCol) {
        int p = random.Next(0, patternCount);
        // Stops when fewer than 4 columns are left. On 13 columns, blocks of 4, 5 and 4 fill the
        // band, while three of 4 leave one column empty.
        if (col + 4 > board->maxCol + 1) break;
        int band = p / 3, block = p % 3, width = 4;
        if (block == 1) {
            // One 5-wide block a band, and only where it fits on the board.
            if (!used5 && col + 5 <= board->maxCol + 1) {
                width = 5;
                used5 = true;
            } else {
                // Swaps the middle block for a neighbour in the same band: 7 becomes 6 or 8, both
                // in band 2.
                p += random.Next(0, 2) == 0 ? 1 : -1;
                band = p / 3;
                block = p % 3;
            }
        }
        for (int i = 0; i < BAND_ROWS; ++i)
            for (int j = 0; j < width; ++j) {
                const int id = file.Get(BAND_ROWS * band + i, j + BLOCK_START[block]);
                if (id < 0) continue;
                ObstacleTypeRef type = board->GetObstacleTypeData(id);
                if (!type) continue;
                int low = m_MinHP, high = m_MaxHP;
                if (type->HitPoint.IsContain) {
                    if (id == ONE_HIT_TYPE) low = high = 1;
                    // Anything larger than one cell gets four times the range: 5 to 7 becomes 20
                    // to 28.
                    if (type->Width + type->Height > 2) {
                        low *= 4;
                        high *= 4;
                    }
                }
                board->SpawnObstacle(ObstacleData{id, r + i, col + j, random.Next(low, high + 1)}, *type);
            }
        col += width;
    }
    // The band covers rows r to r + 2. The raised range applies from the next band on, so the
    // opening bands already get harder towards the top.
    m_LastSpawnRow = r + 2;
    m_MinHP += BAND_HP_STEP;
    m_MaxHP += BAND_HP_STEP;
}

engine::Routine EndlessModeController::IESpawnEndless() {
    float wait = FIRST_WAIT;
    co_await engine::WaitForSeconds(wait);
    while (true) {
        // Each pause is one second shorter than the last, down to SHORTEST_WAIT.
        wait = std::max(SHORTEST_WAIT, wait - 1);
        BoardComponent* board = Components::Board.get();
        if (!board || !Components::LevelTable) break;
        // Spawns when this drop would leave the highest visible row without a band. With
        // MaxRowView 10 and the last band ending at 10, a new one fills rows 11 to 13 and the drop
        // brings it to 10 to 12; the next is due three drops later.
        if (m_LastSpawnRow - 1 < Components::LevelTable->MaxRowView)
            if (const Tavik::FileTable* file = PickFile())
                SpawnRandomRows(*file, BAND_ROWS * (file->GetTotalRows() / BAND_ROWS), m_LastSpawnRow + 1);
        const bool lost = board->MoveAllObstacleDown();
        --m_LastSpawnRow;
        ++m_Drops;
        if (m_GameProgress) ++m_GameProgress->LastTurnRapid;
        if (m_Drops > MISSION_DROPS && Systems::DailyMission)
            Systems::DailyMission->SetValueMission("complete15TurnsInRapidMode", 1);
        UpdateTurnUIIngame();
        if (lost) {
            // Cleared before the event is raised, so listeners see no running routine and don't
            // try to stop the one that is calling them.
            m_SpawnRoutine = 0;
            if (m_EventController) m_EventController->RaiseEvent(GameEvent::TEST_GAME_OVER, Box(this));
            co_return;
        }
        co_await engine::WaitForSeconds(wait);
    }
    m_SpawnRoutine = 0;
}

void EndlessModeController::UpdateTurnUIIngame() {
    if (!m_GameProgress) return;
    // Matching the old best doesn't count as a new one. The flag stays set until the next game
    // starts, so the result screen can still read it.
    if (m_GameProgress->LastTurnRapid > m_GameProgress->BestTurnRapid) {
        m_GameProgress->BestTurnRapid = m_GameProgress->LastTurnRapid;
        m_IsNewBest = true;
    }
    if (m_BestTurn) m_BestTurn->SetText(StringHelper::GetNumber(m_GameProgress->BestTurnRapid));
    if (m_CurrentTurn) m_CurrentTurn->SetText(StringHelper::GetNumber(m_GameProgress->LastTurnRapid));
}

} // namespace Nalvo2
