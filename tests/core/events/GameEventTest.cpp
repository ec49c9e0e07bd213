/*
 * Pins the event codes and the two lookups between code and name. One test holds chosen events to
 * fixed numbers, and the other walks the whole table and checks which codes are reserved, so an
 * event inserted in the middle shows up as a shift.
 */
#include <gtest/gtest.h>

#include "core/events/GameEvent.h"

using namespace Nalvo2;

// Scene buttons store codes as numbers: these must never move.
TEST(GameEventTest, StoredNumbers) {
    struct Case { const char* name; int code; };
    const Case cases[] = {
        {"PLAY", 0}, {"TEST_START_NEW", 3}, {"TEST_RESUME", 5}, {"TEST_SHOT_BALL", 7}, {"TEST_NEXT_TURN", 9},
        {"SHOW_CONTINUE", 16}, {"CLICK_TAB_LEVEL", 19}, {"CLICK_PLAY_LEVEL", 26}, {"SHOW_WARNING", 32},
        {"SPEED_UP", 37}, {"UPDATE_NEXT_POS", 41}, {"UPDATE_RUBY", 44}, {"CLICK_SOUND", 51},
        {"CONTINUE_AFTER_LOSE", 57}, {"INIT_COUNT_SKILL", 98}, {"SHOW_REWARD_EFFECT", 101}, {"ONE_SEC", 127},
        {"SYNC_CLOUD", 133}, {"EFFECT_RUBY", 144}, {"DESTROY_EFFECT_RUBY", 145}, {"CLICK_MEMBERSHIP_MAIN", 147},
        {"CLICK_MEMBERSHIP_SEE_YOUR_REWARD", 153}, {"CLICK_MEMBERSHIP_GOLDEN_AIM", 156}, {"CLICK_MENU_AD", 161},
        {"PVP_CLICK_PLAY_SHOW_CHOOSE_BET", 165}, {"START_PVP_GAME", 169}, {"PVP_TEST_SHOT_BALL", 180},
        {"PVP_TEST_BALLS_BACK", 184}, {"LOG_IN_DONE", 194}, {"SKILL_LIGHTNING_BALL", 195},
        {"CLICK_PRE_PLAY_LEVEL", 206}, {"CHECK_NOTI_SHOP", 211},
    };
    for (const Case& c : cases) {
        auto found = GameEventFromName(c.name);
        // This stops the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(static_cast<int>(*found), c.code) << c.name;
        EXPECT_EQ(GameEventName(static_cast<GameEvent>(c.code)), c.name);
    }
}

TEST(GameEventTest, TableIsWholeWithReservedGaps) {
    int reserved = 0;
    for (int code = 0; code < GAME_EVENT_COUNT; ++code) {
        auto name = GameEventName(static_cast<GameEvent>(code));
        ASSERT_NE(name, "UNKNOWN") << code;
        // The round trip also proves the names unique: if two codes shared one, the lookup could
        // return just one of them and the other would fail. Reserved codes have names too.
        EXPECT_EQ(static_cast<int>(*GameEventFromName(name)), code) << name;
        if (IsReserved(static_cast<GameEvent>(code))) ++reserved;
    }
    EXPECT_EQ(reserved, 10); // 146, 148-152, 155, 162-164
    // The count alone would accept any ten codes; together with this list it pins exactly these.
    for (int code : {146, 148, 149, 150, 151, 152, 155, 162, 163, 164})
        EXPECT_TRUE(IsReserved(static_cast<GameEvent>(code))) << code;
    EXPECT_EQ(GameEventName(static_cast<GameEvent>(212)), "UNKNOWN");
}
