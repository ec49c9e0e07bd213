#pragma once
// Colours written as in HTML: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case)
// or one of the usual colour names ("red", "lightblue", ...).
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

// True and the colour when `text` is one of the forms above; false and `out` untouched otherwise.
bool TryParseHtmlColor(std::string_view text, Color& out);
// "RRGGBB" / "RRGGBBAA" in upper case, channels rounded to 8 bits.
std::string ToHtmlRGB(Color c);
std::string ToHtmlRGBA(Color c);

} // namespace engine
