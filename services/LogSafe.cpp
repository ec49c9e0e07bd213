/*
 * Turns ids and server replies into log text that shows their length but little of their content.
 */
#include "services/LogSafe.h"

namespace Root {

std::string MaskId(std::string_view id) {
    if (id.empty()) return "<none>";
    if (id.size() <= 6) return std::string(id.size(), '*');
    // Seven characters leave three masked: "abcdefg" gives "ab***fg".
    return std::string(id.substr(0, 2)) + std::string(id.size() - 4, '*') + std::string(id.substr(id.size() - 2));
}

std::string ReplyForLog(long status, std::string_view body) {
    return "HTTP " + std::to_string(status) + ", " + std::to_string(body.size()) + (body.size() == 1 ? " byte" : " bytes");
}

} // namespace Root
