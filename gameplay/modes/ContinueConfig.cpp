/*
 * Reads the continue offers from a JSON asset and hands them out as a shared read-only list, or as
 * null when the asset can't be used.
 */
#include "gameplay/modes/ContinueConfig.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "services/JsonFields.h"

namespace Nalvo2 {

#define CONTINUE_CONTENT_FIELDS(X) X(Title) X(Content) X(Price) X(IsUseLightning) X(IsUseAddball) X(DestroyRow)
GLIMMER_JSON_RECORD(ContinueContent, CONTINUE_CONTENT_FIELDS)

#define CONTINUE_CONFIG_FIELDS(X) X(TimeWait) X(Contents)
GLIMMER_JSON_RECORD(ContinueConfig, CONTINUE_CONFIG_FIELDS)

std::shared_ptr<const std::vector<ContinueConfig>> LoadContinueConfigs(const std::string& assetPath) {
    std::optional<nlohmann::json> json = engine::Assets::LoadJson(assetPath);
    if (!json) return nullptr;
    try {
        // A wrong shape or field type throws here and ends in the catch below.
        auto configs = std::make_shared<std::vector<ContinueConfig>>(json->get<std::vector<ContinueConfig>>());
        // One negative DestroyRow rejects the whole list, not just its entry; 0 is accepted.
        for (const ContinueConfig& c : *configs)
            for (const ContinueContent& content : c.Contents)
                if (content.DestroyRow < 0) throw std::invalid_argument("DestroyRow below 0");
        return configs;
    } catch (const std::exception& e) {
        engine::Debug::LogError("Continue offers " + assetPath + ": " + e.what());
        return nullptr;
    }
}

} // namespace Nalvo2
