/*
 * Parses HTML colour text into a Color and writes a Color back as hex digits. Text starting with
 * '#' is read as hex; anything else is looked up in the name table. The output is written only
 * once the whole text has been accepted, and the writers return the digits without a leading '#',
 * which the parser would need.
 */
#include "engine/render/HtmlColor.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgba;
};

// Names must be in lower case, since the lookup lowers only the input. Values are packed as
// 0xRRGGBBAA.
constexpr std::array<NamedColor, 22> NAMES{{
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},  {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},    {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},    {"olive", 0x808000FF},  {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},     {"magenta", 0xFF00FFFF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each cast keeps the low eight bits of the shifted value: 0x11223344 gives 0x11, 0x22, 0x33 and
// alpha 0x44.
Color FromRgba(uint32_t v) {
    return Color::FromBytes(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                            static_cast<uint8_t>(v));
}

// Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128, written as
// 80.
uint8_t ToByte(float channel) {
    float c = Mathf::Clamp01(channel);
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}

} // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] == '#') {
        std::string_view hex = text.substr(1);
        const size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        int digits[8] = {};
        for (size_t i = 0; i < n; ++i)
            if ((digits[i] = HexDigit(hex[i])) < 0) return false;
        // Alpha starts at 255, so the forms with three or six digits come out opaque.
        uint8_t ch[4] = {255, 255, 255, 255};
        const bool shortForm = n <= 4;
        const size_t channels = shortForm ? n : n / 2;
        // A short digit stands for itself doubled, which is a multiplication by 17: 8 gives 136,
        // or 0x88. The long form joins two digits, so "1F" is 1 * 16 + 15 = 31.
        for (size_t c = 0; c < channels; ++c)
            ch[c] = shortForm ? static_cast<uint8_t>(digits[c] * 17)
                              : static_cast<uint8_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
        out = Color::FromBytes(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    for (const NamedColor& named : NAMES) {
        // Equal lengths keep the index below inside the table's name.
        if (std::strlen(named.name) != text.size()) continue;
        bool same = true;
        for (size_t i = 0; i < text.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(text[i])) == named.name[i];
        if (same) {
            out = FromRgba(named.rgba);
            return true;
        }
    }
    return false;
}

std::string ToHtmlRGB(Color c) {
    // Six digits and the closing zero fit in the eight bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
    return buf;
}

std::string ToHtmlRGBA(Color c) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    return buf;
}

} // namespace engine
