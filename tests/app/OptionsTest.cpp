/*
 * Feeds argument lists, without a program name, to ParseOptions and checks the two shapes of its
 * result. Good input fills the options; bad input leaves them empty and puts a message in the
 * error text. A test that reads a value therefore needs the options to be present first. The
 * default values for the mode and the ad outcome are pinned here too, by parsing an empty list.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using app::ParseOptions;

// All these options go through one call, so one that swallowed its neighbour's value would show
// up. The mode and the ad outcome have tests of their own below.
TEST(OptionsTest, ReadsEveryOption) {
    auto r = ParseOptions({"--headless", "--frames", "120", "--dt", "0.02", "--data-dir", "d", "--assets", "a",
                           "--screenshot", "s.png", "--input", "drag.json", "--font-dir", "f", "--level", "7",
                           "--autoplay", "--seed", "42", "--max-turns", "30", "--continues", "2", "--server",
                           "http://127.0.0.1:8610/"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_DOUBLE_EQ(r.options->dt, 0.02);
    EXPECT_EQ(r.options->dataDir, "d");
    EXPECT_EQ(r.options->assetDir, "a");
    EXPECT_EQ(r.options->screenshot, "s.png");
    EXPECT_EQ(r.options->inputFile, "drag.json");
    EXPECT_EQ(r.options->fontDir, "f");
    EXPECT_EQ(r.options->level, 7);
    EXPECT_TRUE(r.options->autoplay);
    EXPECT_EQ(r.options->seed, 42);
    EXPECT_EQ(r.options->maxTurns, 30);
    EXPECT_EQ(r.options->continues, 2);
    // The argument ends in a slash and the stored address does not.
    EXPECT_EQ(r.options->serverUrl, "http://127.0.0.1:8610"); // services paths are added to it
}

TEST(OptionsTest, ModeDefaultsToLevel) {
    // An empty argument list is valid input and leaves the defaults in place.
    EXPECT_EQ(ParseOptions({}).options->mode, "level");
    for (const char* mode : {"level", "classic", "balls100", "rapid"})
        EXPECT_EQ(ParseOptions({"--mode", mode}).options->mode, mode);
}

TEST(OptionsTest, BadInputIsAClearError) {
    // The error is only a fragment that the message must contain, so the rest of the wording can
    // change without touching this table.
    struct Case { std::vector<std::string> args; const char* error; };
    // The cases cover a missing value, text that is no number, and values just outside a range:
    // level and turn limit start at 1, while frames and continues refuse -1. NaN has its own row
    // because it compares false with any bound, so a plain range check can let it through. Ad
    // outcomes are case-sensitive, so "Watched" is refused. Rapid and a level number are refused
    // together, though each has a valid form alone.
    const Case cases[] = {
        {{"--frames"}, "--frames needs"},
        {{"--frames", "ten"}, "--frames needs"},
        {{"--frames", "-1"}, "--frames needs"},
        {{"--dt", "nan"}, "--dt needs"},
        {{"--dt", "0"}, "--dt needs"},
        {{"--dt", "-0.5"}, "--dt needs"},
        {{"--dt", "1.001"}, "--dt needs"},
        {{"--dt", "1e6"}, "--dt needs"},
        {{"--dt", "inf"}, "--dt needs"},
        {{"--data-dir"}, "--data-dir needs"},
        {{"--screenshot"}, "--screenshot needs"},
        {{"--input", ""}, "--input needs"},
        {{"--font-dir"}, "--font-dir needs"},
        {{"--level", "0"}, "--level needs"},
        {{"--seed", "x"}, "--seed needs"},
        {{"--max-turns", "0"}, "--max-turns needs"},
        {{"--continues", "-1"}, "--continues needs"},
        {{"--server"}, "--server needs"},
        {{"--server", "127.0.0.1:8610"}, "--server needs"},
        {{"--server", "ftp://host"}, "--server needs"},
        {{"--server", "http://"}, "--server needs"},
        {{"--server", "http://host:1/ x"}, "--server needs"},
        {{"--mode", "arcade"}, "--mode needs level, classic, balls100 or rapid"},
        {{"--mode"}, "--mode needs"},
        {{"--mode", "rapid", "--level", "3"}, "--level picks a level of Level mode, not of rapid"},
        {{"--ads"}, "--ads needs"},
        {{"--ads", "Watched"}, "--ads needs"},
        {{"--fly"}, "unknown option: --fly"},
    };
    for (const Case& c : cases) {
        auto r = ParseOptions(c.args);
        // A refused argument must leave no options at all, not a partly filled set that a caller
        // might go on to use.
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

// The upper bound is inclusive: 1 passes here, while 1.001 is refused in the table above.
TEST(OptionsTest, AFrameMayBeAsLongAsOneSecond) {
    auto r = ParseOptions({"--dt", "1"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_DOUBLE_EQ(r.options->dt, 1.0);
}

TEST(OptionsTest, AdsOutcomesByName) {
    const std::pair<const char*, app::AdOutcome> cases[] = {{"watched", app::AdOutcome::Watched},
                                                            {"skipped", app::AdOutcome::Skipped},
                                                            {"failed", app::AdOutcome::Failed},
                                                            {"none", app::AdOutcome::None}};
    for (const auto& [name, outcome] : cases) {
        auto r = ParseOptions({"--ads", name});
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->ads, outcome) << name;
    }
    // With no option given, ads count as watched.
    EXPECT_EQ(ParseOptions({}).options->ads, app::AdOutcome::Watched);
}
