/*
 * Checks time zone offsets and the replaceable current time of the wall clock. Each test sets a
 * zone or a fixed time through the test hooks and reads it back through the ordinary calls.
 */
#include <gtest/gtest.h>

#include "engine/clock/WallClock.h"

using engine::WallClock;
using namespace std::chrono;

namespace {

// The chosen zone and time are static and would carry over into later tests without this reset.
struct WallClockTest : ::testing::Test {
    void TearDown() override { WallClock::ResetForTests(); }
};

} // namespace

TEST_F(WallClockTest, ANamedZoneReadsDaylightSavingDaysFromTheZoneDatabase) {
    struct Case {
        const char* zone;
        sys_seconds utc;
        seconds offset;
    };
    const sys_days winter = 2024y / January / 15;
    const sys_days summer = 2024y / July / 1;
    const sys_days changeDay = 2024y / March / 31; // Europe's clocks go forward at 01:00 UTC
    // The two changeDay rows lie one minute apart, at 00:59 and 01:00 UTC, and differ by an hour,
    // so the offset must depend on the instant and not just the date. Kolkata covers an offset
    // that is not a whole hour.
    for (const Case& c : {Case{"Europe/Berlin", winter, 1h}, Case{"Europe/Berlin", summer, 2h},
                          Case{"Europe/Berlin", changeDay + 59min, 1h}, Case{"Europe/Berlin", changeDay + 1h, 2h},
                          Case{"America/New_York", winter, -5h}, Case{"America/New_York", summer, -4h},
                          Case{"Asia/Kolkata", summer, 5h + 30min}, Case{"UTC", summer, 0h}}) {
        ASSERT_TRUE(WallClock::SetZoneForTests(c.zone));
        EXPECT_EQ(WallClock::LocalOffset(c.utc), c.offset) << c.zone << " " << c.utc.time_since_epoch().count();
        EXPECT_EQ(WallClock::LocalZoneName(), c.zone);
    }
}

TEST_F(WallClockTest, AnUnknownZoneIsRefusedAndTheFixedNowStands) {
    EXPECT_FALSE(WallClock::SetZoneForTests("Nowhere/Atlantis"));
    const sys_seconds fixed = sys_days{2030y / May / 6};
    WallClock::SetNowForTests(fixed);
    EXPECT_EQ(WallClock::UtcNow(), fixed);
    // An empty value lets real time through again. The minute is slack for the time that passes
    // between the two readings.
    WallClock::SetNowForTests(std::nullopt);
    EXPECT_LT(abs(WallClock::UtcNow() - system_clock::now()), minutes(1));
}
