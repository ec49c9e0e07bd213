/*
 * Makes outside text fit for one log line by escaping and cutting it.
 */
#include "engine/log/LogText.h"

namespace engine {

std::string PrintableForLog(std::string_view text, std::size_t limit) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string shown;
    // The limit counts input bytes; escapes can make the result four times longer.
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, as \x5c, so a literal \x0a in the text cannot be mistaken
        // for an escaped newline.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown += static_cast<char>(byte);
        } else {
            shown += "\\x";
            shown += HEX[byte >> 4];
            shown += HEX[byte & 0xf];
        }
    }
    if (text.size() > limit) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

} // namespace engine
