#pragma once
// The Level-mode catalogue: which level is current, the level records loaded on first use, and
// the player's progress per level (unlocks and best stars).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "gameplay/levels/LevelData.h"
#include "gameplay/levels/LevelState.h"
#include "services/records/GameProgressData.h"

namespace Nalvo2 {

class ListLevelsData {
public:
    static constexpr const char* LEVEL_FOLDER = "Level-2";

    // Levels are the assets "Level-2/Level N". `progress` is the player's game-progress
    // record, the same instance the player-data controller loads and saves.
    explicit ListLevelsData(GameProgressData& progress);

    // The event bus, for the level-grid cells (CLICK_PLAY_LEVEL, CLICK_LEVEL_NO_LIFE with the
    // level index). A plain callback for now; it becomes the EventController once that exists.
    std::function<void(int gameEvent, int levelIndex)> eventControl;
    int currentIndex = 0;
    bool isUnlockAll = false;
    GameProgressData& gameProgress;
    std::vector<LevelState> levelStates;
    std::shared_ptr<const LevelData> currentNewLevel;
    int oldLevel = 0;

    // The level of that index, loaded from "Level-2/Level <index + 1>" on first request and
    // kept; a missing level is remembered as none.
    std::shared_ptr<const LevelData> GetAtIndex(int index);
    std::shared_ptr<const LevelData> GetCurrent();
    std::shared_ptr<const LevelData> GetNext();
    void SetLastPlayIndex();
    // 3 from `Star3Score` on, else 2 from `Star2Score` on, else 1: a won level never has 0.
    int GetStarFromScore(const std::shared_ptr<const LevelData>& level, int score) const;

    void SetStarCurrentLevel(int star);
    // Unlocks the level and keeps the better of its stars and `star` (taken into 0..3). An
    // index outside the progress array (a stale cloud value, a removed level) changes nothing
    // and is logged, so its stars never land on another level.
    void SetLevelStar(int levelIndex, int star);
    void SetLevelUnlock(int levelIndex);
    // Unlocks the level after the current one (the last level stays the last) and raises
    // `BestPassLevel` to it.
    void SetUnlockNextLevel();
    void SetPlayNext();

    // One state per level asset: the stored ones by index (extra stored states dropped,
    // missing ones locked with 0 stars), or, with nothing stored, level 1 unlocked.
    void InitLevelStates(const std::optional<std::vector<LevelState>>& oldData);
    // The stars of every level won, in level order; the same list object on every call.
    const std::vector<int>& GetStarsList();
    void CheckUnlockAll();

    // The number of levels in "Level-2": the highest N of the assets named "Level N", from the
    // folder's listing (none is read; a level that cannot be read is found when it is asked for).
    int CountLevelAssets();

private:
    int Count() const { return static_cast<int>(levelStates.size()); }
    bool IsInRange(int levelIndex, const char* operation) const;

    std::map<int, std::shared_ptr<const LevelData>> m_LoadedLevel;
    std::vector<int> m_StarsList;
};

} // namespace Nalvo2
