/*
 * Checks that DateTimeText and ParseDateTime undo each other down to a single tick, and which
 * texts the parser accepts or refuses.
 */
#include <gtest/gtest.h>

#include "services/records/DateTime.h"

using namespace Nalvo2;
using namespace std::chrono;

TEST(DateTimeTest, TextRoundTripsToTheTick) {
    // The first time is a leap day one tick short of midnight, filling all seven fraction digits.
    const DateTime times[] = {DateTime(sys_days(year(2024) / 2 / 29)) + hours(23) + minutes(59) + seconds(59) + Ticks(9'999'999),
                              DateTime(sys_days(year(1) / 1 / 1)), DateTime(Ticks(0))};
    for (DateTime time : times) EXPECT_EQ(ParseDateTime(DateTimeText(time)), time) << DateTimeText(time);
    EXPECT_EQ(DateTimeText(DateTime(Ticks(0))), "1970-01-01T00:00:00.0000000Z");
}

TEST(DateTimeTest, ParsingTable) {
    const DateTime noon = DateTime(sys_days(year(2024) / 5 / 1)) + hours(12);
    // A time without a zone is read as UTC, and an offset is taken off: 14:30 at +02:30 and 07:00
    // at -05:00 are both 12:00. An eighth fraction digit is refused, not rounded.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2024-05-01T12:00:00Z", noon},
        {"2024-05-01T12:00:00", noon},
        {"2024-05-01T12:00:00.5Z", noon + milliseconds(500)},
        {"2024-05-01T14:30:00+02:30", noon},
        {"2024-05-01T07:00:00-05:00", noon},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-05-01T24:00:00Z", std::nullopt},
        {"2024-05-01 12:00:00", std::nullopt},
        {"2024-05-01T12:00:00.12345678Z", std::nullopt},
        {"2024-05-01T12:00:00Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseDateTime(text), expected) << text;
}
