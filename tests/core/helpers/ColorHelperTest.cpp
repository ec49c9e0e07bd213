/*
 * Checks that colour texts with three, four or eight hex digits, with six, or with a colour name
 * are read, and that anything else turns white with a log message.
 */
#include <gtest/gtest.h>

#include "core/helpers/ColorHelper.h"
#include "engine/log/Debug.h"

using engine::Color;
using Nalvo2::ColorHelper;

TEST(ColorHelperTest, HtmlTextsElseWhite) {
    struct Case {
        const char* hex;
        Color color;
    };
    const Case cases[] = {
        {"#FF0000", Color(1, 0, 0, 1)},
        {"#00ff0080", Color::FromBytes(0, 255, 0, 128)},
        {"#00F", Color(0, 0, 1, 1)},
        {"#0000", Color(0, 0, 0, 0)},
        {"black", Color(0, 0, 0, 1)},
        {"FF0000", Color::white()},
        {"#12345", Color::white()},
        {"", Color::white()},
        {"#XYZ", Color::white()},
    };
    engine::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(ColorHelper::GetColorFromHex(c.hex), c.color) << c.hex;
    // One message for each of the last four cases; the five readable texts must log nothing.
    EXPECT_EQ(log.Count("white is used"), 4u);
}
