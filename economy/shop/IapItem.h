#pragma once
// One shop product or bundle: the store id, its name, the fallback price in US dollars and
// what it grants.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Nalvo2 {

struct IapItem {
    std::string Id;
    std::string Name;
    float Price = 0.0f;
    std::int32_t Ruby = 0;
    std::int32_t Lightning = 0;
    std::int32_t AddBall = 0;
    std::int32_t Undo = 0;
};

void to_json(nlohmann::json& j, const IapItem& data);
void from_json(const nlohmann::json& j, IapItem& data);

} // namespace Nalvo2
