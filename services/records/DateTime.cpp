/*
 * Turns 100-nanosecond UTC instants into ISO text and back, and connects optional dates to JSON
 * through both. ParseDateTime works on a string_view that ReadDigits and Expect shorten from the
 * front as they match, so the rest begins at the next expected part. A mismatch ends the parse
 * with no value, which the JSON reader turns into an empty date and a warning.
 */
#include "services/records/DateTime.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace Nalvo2 {
namespace {

// Takes exactly `count` ASCII digits. The text is shortened only on success, but after a failure
// `value` may already hold a partial number.
bool ReadDigits(std::string_view& text, std::size_t count, int& value) {
    if (text.size() < count) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    text.remove_prefix(count);
    return true;
}

bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string DateTimeText(DateTime time) {
    using namespace std::chrono;
    // floor rounds towards the past, so an instant before 1970 still gets the right date and a
    // non-negative time of day.
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<Ticks> clock(time - day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, 4, y) || !Expect(text, '-') || !ReadDigits(text, 2, mo) || !Expect(text, '-') ||
        !ReadDigits(text, 2, d) || !Expect(text, 'T') || !ReadDigits(text, 2, h) || !Expect(text, ':') ||
        !ReadDigits(text, 2, mi) || !Expect(text, ':') || !ReadDigits(text, 2, s))
        return std::nullopt;
    std::int64_t fraction = 0;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        if (digits == 0 || digits > 7) return std::nullopt;
        // Pads to seven digits so that the number is in ticks: ".5" becomes 5000000.
        for (std::size_t i = 0; i < 7; ++i) fraction = fraction * 10 + (i < digits ? text[i] - '0' : 0);
        text.remove_prefix(digits);
    }
    minutes offset{0};
    if (!text.empty() && text.front() == 'Z') {
        text.remove_prefix(1);
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const int sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
        int oh = 0, om = 0;
        if (!ReadDigits(text, 2, oh) || !Expect(text, ':') || !ReadDigits(text, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
        // The sign covers hours and minutes together: "-03:30" is -210 minutes.
        offset = minutes(sign * (oh * 60 + om));
    }
    if (!text.empty()) return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Has to come before the conversion below, which would turn 2023-02-29 into 1 March instead of
    // failing.
    if (!date.ok() || y < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // Subtracting the offset gives UTC: 12:00 at "+02:00" becomes 10:00.
    return DateTime(sys_days(date)) + hours(h) + minutes(mi) + seconds(s) + Ticks(fraction) - offset;
}

} // namespace Nalvo2

namespace nlohmann {

void adl_serializer<Nalvo2::OptionalDateTime>::to_json(json& j, const Nalvo2::OptionalDateTime& time) {
    if (time) j = Nalvo2::DateTimeText(*time);
    else j = nullptr;
}

void adl_serializer<Nalvo2::OptionalDateTime>::from_json(const json& j, Nalvo2::OptionalDateTime& time) {
    if (j.is_null()) {
        time.reset();
        return;
    }
    // A bad date loses only itself: it reads as empty (never set), not the whole record.
    if (j.is_string()) time = Nalvo2::ParseDateTime(j.get_ref<const std::string&>());
    else time.reset();
    // Null has already returned, so this warns only about values that were present but unusable.
    if (!time) engine::Debug::LogWarning("Stored date " + j.dump() + " is not a date; read as empty");
}

} // namespace nlohmann
