/*
 * Serves levels by index and keeps the stars and unlocks earned on them. InitLevelStates has to
 * run before the setters, because it sizes the levelStates list they write into. Level contents
 * are read on first request and then kept. currentIndex ties the rest together: it picks the level
 * to play, the entry its stars go to and the one unlocked after it.
 */
#include "gameplay/levels/ListLevelsData.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {
namespace {

constexpr std::string_view LEVEL_PREFIX = "Level ";

// The index that an asset named "Level N" (N from 1, no leading zeros) stands for.
std::optional<int> IndexOfAssetName(std::string_view name) {
    if (!name.starts_with(LEVEL_PREFIX)) return std::nullopt;
    name.remove_prefix(LEVEL_PREFIX.size());
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // from_chars stops at the first character that is not a digit, so "Level 3b" fails the end
    // check and "Level 03" the zero check. An empty rest already fails on the error code, before
    // front() would read from it.
    if (error != std::errc() || end != name.data() + name.size() || number < 1 || name.front() == '0')
        return std::nullopt;
    return number - 1;
}

} // namespace

ListLevelsData::ListLevelsData(GameProgressData& progress) : gameProgress(progress) {}

std::shared_ptr<const LevelData> ListLevelsData::GetAtIndex(int index) {
    if (index < 0) return nullptr;
    if (const auto found = m_LoadedLevel.find(index); found != m_LoadedLevel.end()) return found->second;
    auto level = LoadLevelAsset(std::string(LEVEL_FOLDER) + "/" + std::string(LEVEL_PREFIX) + std::to_string(index + 1));
    // A failed load is stored too, as a null pointer, so later requests for that index return none
    // without reading or logging again.
    m_LoadedLevel.emplace(index, level);
    return level;
}

std::shared_ptr<const LevelData> ListLevelsData::GetCurrent() {
    // A replacement level is played in place of the indexed one, but its stars and the next unlock
    // still go by currentIndex.
    return currentNewLevel ? currentNewLevel : GetAtIndex(currentIndex);
}

std::shared_ptr<const LevelData> ListLevelsData::GetNext() {
    if (Count() == 0) return nullptr;
    // On the last level the clamp gives that level again: with 100 levels, index 99 asks for 100
    // and gets 99.
    return GetAtIndex(std::clamp(currentIndex + 1, 0, Count() - 1));
}

void ListLevelsData::SetLastPlayIndex() { gameProgress.LastPlayLevel = currentIndex; }

int ListLevelsData::GetStarFromScore(const std::shared_ptr<const LevelData>& level, int score) const {
    if (!level) {
        engine::Debug::LogError("Get star from score: no level data; 1 star");
        return 1;
    }
    engine::Debug::Log("Get star from score:" + level->name + ":" + std::to_string(level->Star3Score) + ":" +
                       std::to_string(level->Star2Score));
    // The higher threshold is tested first. With thresholds of 300 and 500, a score of 500 gives 3
    // stars, 499 gives 2 and 299 gives 1.
    if (score >= level->Star3Score) return 3;
    if (score >= level->Star2Score) return 2;
    return 1;
}

bool ListLevelsData::IsInRange(int levelIndex, const char* operation) const {
    if (levelIndex >= 0 && levelIndex < Count()) return true;
    engine::Debug::LogWarning(std::string(operation) + ": level index " + std::to_string(levelIndex) +
                              " is outside the " + std::to_string(Count()) + " levels; ignored");
    return false;
}

void ListLevelsData::SetStarCurrentLevel(int star) { SetLevelStar(currentIndex, star); }

void ListLevelsData::SetLevelStar(int levelIndex, int star) {
    if (!IsInRange(levelIndex, "SetLevelStar")) return;
    const int checked = std::clamp(star, 0, LevelState::MAX_STAR);
    if (checked != star) engine::Debug::LogWarning("SetLevelStar: " + std::to_string(star) + " stars taken as " +
                                                   std::to_string(checked));
    LevelState& state = levelStates[static_cast<std::size_t>(levelIndex)];
    state.IsUnlock = true;
    // Stars only go up: a replay worth 1 star leaves a stored 3 alone. The unlock above happens
    // even for 0 stars.
    state.Star = std::max(state.Star, checked);
}

void ListLevelsData::SetLevelUnlock(int levelIndex) {
    if (!IsInRange(levelIndex, "SetLevelUnlock")) return;
    levelStates[static_cast<std::size_t>(levelIndex)].IsUnlock = true;
}

void ListLevelsData::SetUnlockNextLevel() {
    if (Count() == 0) {
        engine::Debug::LogWarning("SetUnlockNextLevel: no levels");
        return;
    }
    const int next = std::clamp(currentIndex + 1, 0, Count() - 1);
    SetLevelUnlock(next);
    // BestPassLevel holds the index of the furthest level unlocked this way, not of the one just
    // won; max keeps it from dropping when an earlier level is replayed.
    gameProgress.BestPassLevel = std::max(gameProgress.BestPassLevel, next);
}

void ListLevelsData::SetPlayNext() {
    if (Count() == 0) return;
    currentIndex = std::clamp(currentIndex + 1, 0, Count() - 1);
}

// From the names alone: parsing a hundred levels to count them would delay every start, and a
// level is read when it is first asked for.
int ListLevelsData::CountLevelAssets() {
    // The result is the highest level number, not the number of assets: levels 1, 2 and 5 give 5,
    // so the indices of the gaps count as levels too.
    int count = 0;
    for (const std::string& name : engine::Assets::List(LEVEL_FOLDER))
        if (const auto index = IndexOfAssetName(name)) count = std::max(count, *index + 1);
    return count;
}

void ListLevelsData::InitLevelStates(const std::optional<std::vector<LevelState>>& oldData) {
    const int count = CountLevelAssets();
    levelStates.assign(static_cast<std::size_t>(count), LevelState{});
    if (oldData) {
        // The shorter list sets the limit: 10 saved states for 12 levels leave the last two locked
        // with no stars, and 12 saved for 10 levels lose the last two.
        const std::size_t kept = std::min(levelStates.size(), oldData->size());
        std::copy_n(oldData->begin(), kept, levelStates.begin());
    } else if (!levelStates.empty()) {
        levelStates[0].IsUnlock = true;
    }
}

// The returned reference is to one member list that the next call rewrites, so copy it to keep it.
// Levels without stars are skipped, so a position in the list is not a level index.
const std::vector<int>& ListLevelsData::GetStarsList() {
    m_StarsList.clear();
    for (const LevelState& state : levelStates)
        if (state.Star > 0) m_StarsList.push_back(state.Star);
    return m_StarsList;
}

// Has to run after InitLevelStates, which replaces every state and would undo the unlocks.
void ListLevelsData::CheckUnlockAll() {
    if (!isUnlockAll) return;
    for (LevelState& state : levelStates) state.IsUnlock = true;
}

} // namespace Nalvo2
