#pragma once
// The board controller of Rapid, the timed endless mode. The board starts filled from row 4 up
// with three-row bands cut from pattern files; after the first shot the whole board drops one
// row (the board's line-down with its solver) every 7, 6, 5, then 4 seconds of game time, so a
// paused game does not drop. A new band enters above the view whenever the top band is inside
// it; hit points grow by 20 a band. A drop that brings an obstacle with hit points to row 0
// ends the game (TEST_GAME_OVER); the score is the number of drops.
//
// Pattern file (comments from '#', blank lines skipped): rows, cols (13 or more), four integers
// not used, then rows grid lines of cols comma-separated type ids (negative: empty), top row
// first. Band k is grid rows 3k to 3k + 2 from the bottom; its blocks are columns 0-3, 4-8, 9-12.
#include <optional>
#include <string>
#include <vector>

#include "core/board/BoardConfigs.h"
#include "core/components/Random.h"
#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/ui/Text.h"
#include "gameplay/balls/GamePlayData.h"
#include "gameplay/modes/ModeBoardGeometry.h"
#include "gameplay/text/FileTable.h"

namespace Nalvo2 {

struct GameProgressData;
class RapidResultUI;

class EndlessModeController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    static constexpr int TOTAL_ROW_VIEW = 15;
    static constexpr int TOTAL_COLUMN_VIEW = 13; // the blocks of a band fill it: 4 + 5 + 4
    static constexpr int FIRST_BAND_ROW = 4;
    static constexpr int BAND_ROWS = 3;
    static constexpr int MIN_PATTERN_COLS = 13;
    static constexpr int START_MIN_HP = 40, START_MAX_HP = 50, BAND_HP_STEP = 20;
    static constexpr float FIRST_WAIT = 7.0f, SHORTEST_WAIT = 4.0f;
    static constexpr int MISSION_DROPS = 15;
    static constexpr int ONE_HIT_TYPE = 14; // with hit points, it gets 1 (4 when larger than a cell)

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override;
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    void OnDisable() override;

    void SetSeedSource(int seed) { m_Random.emplace(seed); }
    // A pattern file's text parsed; none, with the reason, when it is off the format.
    static std::optional<Tavik::FileTable> ParsePattern(const std::string& text, std::string& error);
    // The texts of "<folder>/Pattern 1", "Pattern 2", ... up to the first number missing, with their names.
    static void LoadPatternFiles(const std::string& folder, std::vector<std::string>& texts,
                                 std::vector<std::string>& names);
    // Board rows r to r + 2 filled from left to right with blocks of the file's bands.
    void SpawnRandomRows(const Tavik::FileTable& file, int patternCount, int r);

    // The pattern files' texts, in order; a file that does not parse is skipped with a log line.
    std::vector<std::string> listLevels;
    std::vector<std::string> listNames; // for the log lines, same order (may be shorter)
    MoveDownEffectConfig moveDownConfig;
    GamePlayData* m_GamePlayData = nullptr;
    GameProgressData* m_GameProgress = nullptr;
    engine::Ref<engine::Text> m_BestTurn, m_CurrentTurn, m_BestTurnMain;
    RapidResultUI* m_ResultUI = nullptr;
    const int* m_Ruby = nullptr; // the player's rubies, shown on the result panel

    // State, for the screens and the tests.
    const std::vector<Tavik::FileTable>& ListDataLevels() const { return m_ListDataLevels; }
    int LastSpawnRow() const { return m_LastSpawnRow; }
    int MinHP() const { return m_MinHP; }
    bool IsDropRunning() const { return m_SpawnRoutine != 0; }
    bool IsNewBest() const { return m_IsNewBest; }
    int Drops() const { return m_Drops; }

private:
    void ClearOldGame();
    void StartPlay();
    void LoadRandomLevel();
    const Tavik::FileTable* PickFile();
    engine::Routine IESpawnEndless();
    void UpdateTurnUIIngame();
    Random& Draws();

    engine::Ref<EventController> m_EventController;
    std::vector<Tavik::FileTable> m_ListDataLevels;
    ModeBoardGeometry m_Geometry{0.1f, 0.5f};
    std::optional<MoveDownEffectConfig> m_BoardMoveDown; // the board's own, while Rapid's is set
    int m_SpawnRoutine = 0;
    int m_LastSpawnRow = 0;
    bool m_IsNewBest = false;
    int m_MinHP = START_MIN_HP, m_MaxHP = START_MAX_HP;
    int m_Drops = 0; // this game's drops, kept apart from the record the screens may reset
    std::optional<Random> m_Random;
};

} // namespace Nalvo2
