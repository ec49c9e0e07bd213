#pragma once
// The levels of 100 Balls, authored in one record, and the bag they are drawn from: each pass
// through the bag plays n - 1 levels, since the index that would come last is dropped and the
// refilled bag leaves it out. The bag lives as long as the record (it is not saved).
#include <memory>
#include <string>
#include <vector>

#include "core/components/Random.h"
#include "gameplay/levels/LevelData.h"

namespace Nalvo2 {

struct ListLevelBalls100 {
    static constexpr const char* ASSET = "Balls100/ListLevelBalls100";

    // A level drawn from the bag with random.Next(0, bag size); none when there are no levels.
    std::shared_ptr<const LevelData> GetRandom(Random& random);

    std::vector<std::shared_ptr<const LevelData>> allLevels;
    std::vector<int> m_ListID; // indices not drawn yet
};

// The record at ListLevelBalls100::ASSET ({"allLevels": [level, ...]}); empty, with a log line,
// when it is missing or not such a record. A level that does not read is left out and logged.
ListLevelBalls100 LoadListLevelBalls100(const std::string& assetPath = ListLevelBalls100::ASSET);

} // namespace Nalvo2
