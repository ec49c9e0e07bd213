#pragma once
// Which items of the cloud record changed on this device and are not yet in the cloud. A flag
// is set when its item changes and cleared when the cloud acknowledges that item's write.
#include <cstdint>
#include <set>

#include <nlohmann/json_fwd.hpp>

namespace Nalvo2 {

class OfflineDataComponent {
public:
    bool nameID = false;
    bool email = false;
    // 1-based numbers of the levels whose stars were written and not yet acknowledged.
    std::set<std::int32_t> levels;
    bool balls = false;
    bool money = false;
    bool skillLightning = false;
    bool skillUndo = false;
    bool skillAddBall = false;
    bool noAds = false;
    bool weekly = false;
    bool guest = false;
    bool levelChest = false;
    bool starChest = false;
    bool daily = false;
    bool royalPack = false;
    bool freePack = false;
    bool spin = false;
    bool achievement = false;

    bool operator==(const OfflineDataComponent&) const = default;
};

void to_json(nlohmann::json& j, const OfflineDataComponent& data);
// Level numbers below 1 are dropped, with a log line.
void from_json(const nlohmann::json& j, OfflineDataComponent& data);

} // namespace Nalvo2
