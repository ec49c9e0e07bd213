/*
 * Stores a level's progress as JSON and, on reading, brings the stars back into range.
 */
#include "gameplay/levels/LevelState.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "services/JsonFields.h"

namespace Nalvo2 {

void to_json(nlohmann::json& j, const LevelState& data) {
    j = nlohmann::json::object();
    j["IsUnlock"] = data.IsUnlock;
    j["Star"] = data.Star;
}

void from_json(const nlohmann::json& j, LevelState& data) {
    Root::RequireObject(j, "LevelState");
    Root::ReadField(j, "IsUnlock", data.IsUnlock);
    Root::ReadField(j, "Star", data.Star);
    // A stored 5 becomes 3 and a stored -2 becomes 0; data.Star is overwritten only after the log
    // line has shown both values.
    const std::int32_t star = std::clamp(data.Star, 0, LevelState::MAX_STAR);
    if (star != data.Star)
        engine::Debug::LogWarning("Stored LevelState.Star " + std::to_string(data.Star) + " read as " + std::to_string(star));
    data.Star = star;
}

} // namespace Nalvo2
