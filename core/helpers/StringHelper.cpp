#include "core/helpers/StringHelper.h"

#include <unordered_map>

namespace Nalvo2 {
namespace {

// Node-based, so a text keeps its address while the map grows.
std::unordered_map<int, std::string>& s_MapNumber() {
    static std::unordered_map<int, std::string> map;
    return map;
}

} // namespace

const std::string& StringHelper::GetNumber(int number) {
    auto& map = s_MapNumber();
    auto it = map.find(number);
    if (it == map.end()) it = map.emplace(number, std::to_string(number)).first;
    return it->second;
}

} // namespace Nalvo2
