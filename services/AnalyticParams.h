#pragma once
// The parameters of an analytics event: names with boxed values, in the order they were added.
// An empty list means the event has none.
#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Root {

using AnalyticParams = std::vector<std::pair<std::string, std::any>>;

} // namespace Root
