/*
 * Checks the parsing of HTML colours and of the rich text tags that use them. TryParseHtmlColor
 * reports success and writes its result through a reference, while ParseRichText cuts a string
 * into runs of text, each with a full style derived from a base style. PlainText gives the text
 * without the tags that were understood, which shows which ones were taken as plain characters.
 */
#include <gtest/gtest.h>

#include "engine/render/HtmlColor.h"
#include "engine/render/RichText.h"

using namespace engine;

namespace {
Color Hex(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return Color::FromBytes(r, g, b, a); }
} // namespace

TEST(HtmlColorTest, FormsAndNames) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    };
    const Case cases[] = {
        {"#FF0000", true, Hex(255, 0, 0)},
        {"#ff0000", true, Hex(255, 0, 0)},
        {"#FFF300", true, Hex(255, 243, 0)},
        {"#00FF0080", true, Hex(0, 255, 0, 128)},
        {"#F00", true, Hex(255, 0, 0)},
        {"#FFFF", true, Hex(255, 255, 255, 255)},
        {"#1234", true, Hex(0x11, 0x22, 0x33, 0x44)},
        {"lightblue", true, Hex(0xAD, 0xD8, 0xE6)},
        {"Red", true, Hex(255, 0, 0)},
        {"yellow", true, Hex(255, 255, 0)},
        {"FF0000", false, {}},
        {"#FF00", true, Hex(255, 255, 0, 0)},
        {"#FF000", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"gray", false, {}},
    };
    for (const Case& c : cases) {
        // Starts from a value no case yields, so the check after a failed parse can show that the
        // output was left alone.
        Color out{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_EQ(TryParseHtmlColor(c.text, out), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(out, c.color) << c.text;
        else EXPECT_EQ(out, Color(0.5f, 0.5f, 0.5f, 0.5f)) << c.text;
    }
    EXPECT_EQ(ToHtmlRGB(Hex(255, 243, 0)), "FFF300");
    EXPECT_EQ(ToHtmlRGBA(Hex(1, 2, 3, 4)), "01020304");
}

TEST(RichTextTest, TagsBecomeStyledRuns) {
    const TextStyle base{Color::white(), 20, false, false};
    TextStyle yellow = base;
    yellow.color = Hex(255, 243, 0);
    auto runs = ParseRichText("50 <color=#FFF300>+3</color> balls", base);
    EXPECT_EQ(runs, (std::vector<TextRun>{{"50 ", base}, {"+3", yellow}, {" balls", base}}));

    TextStyle small = base;
    small.size = 11;
    EXPECT_EQ(ParseRichText("<size=11>$ </size>4.99", base), (std::vector<TextRun>{{"$ ", small}, {"4.99", base}}));

    TextStyle nested = yellow;
    nested.bold = true;
    nested.color = Hex(255, 255, 255, 255);
    // The material tag is taken out of the text like the others, and tags that open together start
    // a single run, so three runs remain.
    auto mission = ParseRichText("Hit <material=\"glow\"><color=#FFFF><b>3/10</b></color></material> bricks", base);
    ASSERT_EQ(mission.size(), 3u);
    EXPECT_EQ(mission[1].text, "3/10");
    EXPECT_TRUE(mission[1].style.bold);
}

TEST(RichTextTest, WhatIsNotAWellFormedTagStaysText) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A refused opening tag is not open, so its closing tag has nothing to close and stays as
    // well. In the crossed case </b> stays as text because <i> is innermost, then </i> closes it.
    const Case cases[] = {
        {"a < b", "a < b"},
        {"<u>x</u>", "<u>x</u>"},
        {"<b>x</i>", "x</i>"},          // a closing tag that closes nothing open
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"<color=nope>x</color>", "<color=nope>x</color>"},
        {"<b>open to the end", "open to the end"},
        {"<b><i>x</b></i>", "x</b>"}, // </b> is not the innermost
        {"<b=1>x", "<b=1>x"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainText(c.text), c.plain) << c.text;
}

TEST(RichTextTest, AdjacentRunsOfOneStyleMerge) {
    // The empty bold pair yields no run, so "a" and "b" meet in the same style and join; "c" is
    // the second run.
    auto runs = ParseRichText("a<b></b>b<i>c</i>", TextStyle{});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "ab");
    EXPECT_TRUE(runs[1].style.italic);
}
