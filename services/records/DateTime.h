#pragma once
// The records' date-times: UTC instants in 100-nanosecond units. Optional dates are empty until
// first set. In JSON a date is ISO 8601 text ("2024-05-01T12:00:00.0000000Z") and an empty one
// is null.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Nalvo2 {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;
using OptionalDateTime = std::optional<DateTime>;

std::string DateTimeText(DateTime time);
// ISO 8601 date and time with optional fraction (up to 7 digits) and zone ("Z", "+hh:mm" or
// none for UTC); none for anything else, including dates that do not exist.
std::optional<DateTime> ParseDateTime(std::string_view text);

} // namespace Nalvo2

namespace nlohmann {

template <>
struct adl_serializer<Nalvo2::OptionalDateTime> {
    static void to_json(json& j, const Nalvo2::OptionalDateTime& time);
    static void from_json(const json& j, Nalvo2::OptionalDateTime& time);
};

} // namespace nlohmann
