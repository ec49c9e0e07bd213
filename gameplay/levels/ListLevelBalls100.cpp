/*
 * Loads the 100 Balls levels from one record and deals them out at random through a bag of
 * indices. The bag fills on the first draw and is refilled when a single index is left, so
 * allLevels must not shrink while indices are waiting in it.
 */
#include "gameplay/levels/ListLevelBalls100.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {

std::shared_ptr<const LevelData> ListLevelBalls100::GetRandom(Random& random) {
    const int n = static_cast<int>(allLevels.size());
    if (n == 0) return nullptr;
    if (m_ListID.empty()) {
        for (int i = 0; i < n; ++i) m_ListID.push_back(i);
    } else if (m_ListID.size() == 1) {
        // With four levels, three draws may leave {2}; the bag then becomes {0, 1, 3}, and level 2
        // has to wait for a later refill.
        const int last = m_ListID.front();
        m_ListID.clear();
        for (int i = 0; i < n; ++i)
            if (i != last) m_ListID.push_back(i);
        if (m_ListID.empty()) m_ListID.push_back(last); // one level: always that one
    }
    const size_t pick = static_cast<size_t>(random.Next(0, static_cast<int>(m_ListID.size())));
    const int index = m_ListID[pick];
    // Taking the index out is what prevents a repeat before the next refill.
    m_ListID.erase(m_ListID.begin() + static_cast<std::ptrdiff_t>(pick));
    return allLevels[static_cast<size_t>(index)];
}

ListLevelBalls100 LoadListLevelBalls100(const std::string& assetPath) {
    ListLevelBalls100 list;
    const std::optional<nlohmann::json> parsed = engine::Assets::LoadJson(assetPath);
    if (!parsed) return list;
    const nlohmann::json& j = *parsed;
    if (!j.is_object() || !j.contains("allLevels") || !j["allLevels"].is_array()) {
        engine::Debug::LogError("100 Balls levels: " + assetPath + " has no allLevels list");
        return list;
    }
    int index = 0;
    for (const nlohmann::json& entry : j["allLevels"]) {
        // Counted before the read, so an entry that fails still uses up its number: if the second
        // of three fails, the others are named "100 Balls 1" and "100 Balls 3".
        ++index;
        try {
            auto level = std::make_shared<LevelData>(entry.get<LevelData>());
            level->name = "100 Balls " + std::to_string(index);
            list.allLevels.push_back(std::move(level));
        } catch (const std::exception& e) {
            engine::Debug::LogError("100 Balls level " + std::to_string(index) + " left out: " + e.what());
        }
    }
    return list;
}

} // namespace Nalvo2
