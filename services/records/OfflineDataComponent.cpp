/*
 * Writes the pending-change flags as a JSON object and reads them back, dropping impossible level
 * numbers. One field list serves both directions, which keeps them in step.
 */
#include "services/records/OfflineDataComponent.h"

#include <string>

#include "engine/log/Debug.h"
#include "services/JsonFields.h"

namespace Nalvo2 {

#define OFFLINE_DATA_FIELDS(X)                                                                                 \
    X(nameID) X(email) X(levels) X(balls) X(money) X(skillLightning) X(skillUndo) X(skillAddBall) X(noAds)      \
    X(weekly) X(guest) X(levelChest) X(starChest) X(daily) X(royalPack) X(freePack) X(spin) X(achievement)

void to_json(nlohmann::json& j, const OfflineDataComponent& data) {
    j = nlohmann::json::object();
    OFFLINE_DATA_FIELDS(GLIMMER_JSON_WRITE)
}

void from_json(const nlohmann::json& j, OfflineDataComponent& data) {
    Root::RequireObject(j, "OfflineDataComponent");
    OFFLINE_DATA_FIELDS(GLIMMER_JSON_READ)
    while (!data.levels.empty() && *data.levels.begin() < 1) {
        engine::Debug::LogWarning("Stored OfflineDataComponent.levels entry " + std::to_string(*data.levels.begin()) +
                                  " is no level number; dropped");
        // The set is sorted ascending, so bad numbers sit at the front and the loop ends at the
        // first valid one: {-2, 0, 3} loses two entries and keeps 3.
        data.levels.erase(data.levels.begin());
    }
}

} // namespace Nalvo2
