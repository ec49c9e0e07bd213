#include "services/JsonDotNetModule.h"

#include <nlohmann/json.hpp>

namespace Root {

std::string JsonDotNetModule::Dump(const nlohmann::json& value) const {
    // Text that is not valid UTF-8 is written with replacement characters rather than failing.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> JsonDotNetModule::Parse(std::string_view text) const {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

} // namespace Root
