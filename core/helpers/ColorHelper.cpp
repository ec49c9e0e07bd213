/*
 * Wraps the HTML colour parser so that bad text still yields a colour, with a warning in the log.
 */
#include "core/helpers/ColorHelper.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/render/HtmlColor.h"

namespace Nalvo2 {

engine::Color ColorHelper::GetColorFromHex(std::string_view hex) {
    engine::Color color = engine::Color::white();
    if (engine::TryParseHtmlColor(hex, color)) return color;
    engine::Debug::LogWarning("Colour text not understood, white is used: '" + std::string(hex) + "'");
    // Does not rely on what a failed parse left in color.
    return engine::Color::white();
}

} // namespace Nalvo2
