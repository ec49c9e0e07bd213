/*
 * Trims white space and lower-cases ASCII without consulting the locale, so the bytes of
 * multi-byte UTF-8 characters pass through.
 */
#include "services/ServiceText.h"

namespace Root {

std::string TrimText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    // Empty or all-blank text ends here.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace Root
