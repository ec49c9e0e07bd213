#pragma once
// The rich-text subset of texts and text meshes: <b>, <i>, <size=N>, <color=#hex|name> and their
// closing tags (and <material=...>, which changes nothing here). Tags nest; a closing tag that does
// not close the innermost open tag, an unknown tag or a bad value is shown as plain text. Tags
// left open run to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// Where a text block sits against its anchor point or rect.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

struct TextStyle {
    Color color = Color::white();
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

// Runs of equal style in reading order; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
// The visible characters only.
std::string PlainText(std::string_view text);

} // namespace engine
