#pragma once
// Colours from the HTML-style texts of configuration and remote settings.
#include <string_view>

#include "engine/math/Vector.h"

namespace Nalvo2 {

class ColorHelper {
public:
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; white when the text is none of these.
    static engine::Color GetColorFromHex(std::string_view hex);
};

} // namespace Nalvo2
