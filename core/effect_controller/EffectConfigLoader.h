#pragma once
// Reads the effect record from its asset: template fields name object templates (inline or by
// asset path), curves are lists of keys [time, value(, inTangent, outTangent)], the rest are
// numbers. The scene's score parent is not authored. A missing or faulty field is logged and
// left empty (or at its default), so the effects it feeds show nothing.
//   {"ExploseH": "Templates/Effects/Blast Line", ..., "ScoreFxCurve": [[0, 0], [1, 1]],
//    "ScoreFxTime": 0.8, ..., "velocityRubyMove": 10}
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/effects/EffectConfig.h"
#include "engine/recipes/RecipeLibrary.h"

namespace Nalvo2 {

class EffectConfigLoader {
public:
    static constexpr const char* ASSET = "Config/EffectConfig";

    // Never none: a missing file gives the empty record, with a log line.
    std::shared_ptr<EffectConfig> Load(const std::string& path = ASSET);
    // What could be read, with a problem added for every fault.
    std::shared_ptr<EffectConfig> Read(const nlohmann::json& value, const std::string& where,
                                       engine::Problems& problems);

private:
    engine::RecipeLibrary recipes_;
};

} // namespace Nalvo2
