#include "services/LogSafe.h"

namespace Root {

std::string MaskId(std::string_view id) {
    if (id.empty()) return "<none>";
    if (id.size() <= 6) return std::string(id.size(), '*');
    return std::string(id.substr(0, 2)) + std::string(id.size() - 4, '*') + std::string(id.substr(id.size() - 2));
}

std::string ReplyForLog(std::string_view reply) {
    constexpr size_t SHOWN = 120;
    std::string shown;
    for (size_t i = 0; i < reply.size() && i < SHOWN; ++i) {
        const auto byte = static_cast<unsigned char>(reply[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown += static_cast<char>(byte);
        } else {
            static constexpr char HEX[] = "0123456789abcdef";
            shown += "\\x";
            shown += HEX[byte >> 4];
            shown += HEX[byte & 0xf];
        }
    }
    if (reply.size() > SHOWN) shown += "... (" + std::to_string(reply.size()) + " bytes)";
    return shown;
}

} // namespace Root
