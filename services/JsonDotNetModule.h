#pragma once
// The JSON service the game uses, over nlohmann-json at its default settings.
#include "services/IJsonService.h"

namespace Root {

class JsonDotNetModule : public IJsonService {
public:
    std::string Dump(const nlohmann::json& value) const override;
    std::optional<nlohmann::json> Parse(std::string_view text) const override;
};

} // namespace Root
