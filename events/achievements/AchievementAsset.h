#pragma once
// The authored achievement rules ("Config/Achievements"): per achievement, by its field name,
// the row text, the step conditions and the rewards. An entry missing or unreadable keeps the
// default rule, with a problem; a name that is no achievement is a problem too.
#include <string>
#include <vector>

#include "events/progress/AchievementData.h"

namespace Nalvo2 {

class AchievementAsset {
public:
    static constexpr const char* PATH = "Config/Achievements";

    static AchievementData Load(const std::string& path, std::vector<std::string>& problems);
};

} // namespace Nalvo2
