/*
 * Turns the cloud record's JSON text into CloudData and the single items back into JSON.
 * ReadCloudRecord parses without exceptions and passes each member to a reader for its type; a
 * reader returns none for a value it can't use, and Item then logs it and leaves that item empty
 * without giving up the rest. Inside most nested objects MemberOr fills gaps with defaults
 * instead. Dates cross as tick counts, shifted between the year 1 and the 1970 epoch.
 */
#include "services/cloud/CloudData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace Root {
namespace {

using nlohmann::json;

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000;
// Ticks from 0001-01-01 to the end of 9999-12-31.
constexpr std::int64_t MAX_TICKS = 3155378975999999999;

// Logs the item's name only, not its value.
void WrongType(const char* item) {
    engine::Debug::LogWarning(std::string("Cloud record: item ") + item + " has the wrong type and is left out");
}

// Reads a whole number that fits 32 bits, whether it is stored as an integer, a real or text;
// 3000000000 gives none instead of wrapping. The unsigned case comes first because the library's
// is_number_integer is true for unsigned values too, and the largest of those do not fit the
// signed 64-bit read.
std::optional<std::int32_t> Int32(const json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<std::int32_t>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(n);
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        if (d == static_cast<double>(static_cast<std::int64_t>(d)) && d >= std::numeric_limits<std::int32_t>::min() &&
            d <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(d);
    } else if (value.is_string()) {
        // A number written as text by an older client.
        try {
            size_t used = 0;
            const std::string& text = value.get_ref<const std::string&>();
            const long long n = std::stoll(text, &used);
            // stoll stops at the first character it can't use, so "12a" yields 12 with `used` at 2
            // of 3 characters and is refused. Text without a leading number makes it throw, which
            // ends as none.
            if (used == text.size() && n >= std::numeric_limits<std::int32_t>::min() &&
                n <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(n);
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

// An array of 32-bit numbers; a null entry reads as 0 (the database drops nulls from arrays).
std::optional<std::vector<std::int32_t>> Int32Array(const json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::int32_t> out;
    out.reserve(value.size());
    for (const json& entry : value) {
        if (entry.is_null()) {
            out.push_back(0);
            continue;
        }
        const std::optional<std::int32_t> n = Int32(entry);
        // One unusable entry refuses the whole array; skipping it would move the later entries to
        // other indexes.
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

std::optional<std::int64_t> Ticks(const json& value) {
    std::int64_t ticks = 0;
    if (value.is_number_unsigned()) {
        // Compared while still unsigned, since a larger value could turn negative in the cast.
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(MAX_TICKS)) return std::nullopt;
        ticks = static_cast<std::int64_t>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        ticks = value.get<std::int64_t>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        ticks = std::stoll(text);
    } else {
        // Real numbers end here too: a double keeps about 15 to 17 significant digits, too few for
        // a present-day tick count of 18.
        return std::nullopt;
    }
    if (ticks < 0 || ticks > MAX_TICKS) return std::nullopt;
    return ticks;
}

// Reads member `name` of `record` with `read`; absent stays none, a wrong type is logged.
template <class T, class Read>
void Item(const json& record, const char* name, std::optional<T>& out, Read read) {
    const auto found = record.find(name);
    // A null member counts as absent, so it is not logged.
    if (found == record.end() || found->is_null()) return;
    out = read(*found);
    if (!out) WrongType(name);
}

// For members that have a default: a missing, null or wrongly typed member gives `fallback`, and
// unlike Item nothing is logged.
template <class T>
T MemberOr(const json& object, const char* name, T fallback, std::optional<T> (*read)(const json&)) {
    const auto found = object.find(name);
    if (found == object.end()) return fallback;
    return read(*found).value_or(fallback);
}

// Takes numbers as well as booleans: 1 and "1" read as true and 0 as false, but the text "true" is
// no number and gives none.
std::optional<bool> Bool(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (const auto n = Int32(value)) return *n != 0;
    return std::nullopt;
}

// Uses Item, not MemberOr, so each skill keeps its own "not in the cloud" state: {"A":0} gives A =
// 0 and leaves L and U empty.
std::optional<CloudSkillData> Skills(const json& value) {
    if (!value.is_object()) return std::nullopt;
    CloudSkillData skills;
    Item(value, "A", skills.A, Int32);
    Item(value, "L", skills.L, Int32);
    Item(value, "U", skills.U, Int32);
    return skills;
}

// None only when the value is no object; otherwise every member is filled. The fallbacks repeat
// the defaults of CloudEventData, -2 for PVP included, and must change together with them.
std::optional<CloudEventData> Event(const json& value) {
    if (!value.is_object()) return std::nullopt;
    CloudEventData data;
    data.W = MemberOr<std::int32_t>(value, "W", 0, Int32);
    data.ST = MemberOr<std::int32_t>(value, "ST", 0, Int32);
    data.STB = MemberOr<std::int32_t>(value, "STB", 0, Int32);
    data.V = MemberOr<std::vector<std::int32_t>>(value, "V", {}, Int32Array);
    data.S = MemberOr<std::vector<std::int32_t>>(value, "S", {}, Int32Array);
    data.T = MemberOr<std::vector<std::int32_t>>(value, "T", {}, Int32Array);
    data.WI = MemberOr<std::int32_t>(value, "WI", 0, Int32);
    data.PVP = MemberOr<std::int32_t>(value, "PVP", -2, Int32);
    return data;
}

std::optional<CloudLevelChestData> LevelChest(const json& value) {
    if (!value.is_object()) return std::nullopt;
    return CloudLevelChestData{MemberOr<bool>(value, "LCO", false, Bool), MemberOr<std::int32_t>(value, "LCLV", 0, Int32)};
}

std::optional<CloudStarChestData> StarChest(const json& value) {
    if (!value.is_object()) return std::nullopt;
    return CloudStarChestData{MemberOr<std::int32_t>(value, "SCP", 0, Int32)};
}

std::optional<CloudAchievementData> Achievements(const json& value) {
    if (!value.is_object()) return std::nullopt;
    // The values are matched to members by position; both are arrays of the same type, so swapping
    // them would still compile.
    return CloudAchievementData{MemberOr<std::vector<std::int32_t>>(value, "P", {}, Int32Array),
                                MemberOr<std::vector<std::int32_t>>(value, "S", {}, Int32Array)};
}

// Missing, null and wrongly typed texts all come back empty, so the caller can't tell them from a
// stored empty text; only the wrong type is logged.
std::string TextItem(const json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) return {};
    if (found->is_string()) return found->get<std::string>();
    WrongType(name);
    return {};
}

// Compact, on one line. Bytes that are not valid UTF-8 become the replacement character; the
// library's default would throw on them.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

} // namespace

// There are three outcomes: broken JSON or another kind of value, such as [1], gives ok = false;
// null gives ok = true without a record; an object gives ok = true with a record, even if none of
// its items could be read.
CloudRecordRead ReadCloudRecord(const std::string& text) {
    const json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return {};
    if (parsed.is_null()) return {true, std::nullopt};
    if (!parsed.is_object()) return {};
    CloudData data;
    data.ID = TextItem(parsed, "ID");
    Item(parsed, "L", data.L, Int32Array);
    Item(parsed, "M", data.M, Int32);
    Item(parsed, "S", data.S, Skills);
    Item(parsed, "NA", data.NA, Int32);
    Item(parsed, "CM", data.CM, Event);
    Item(parsed, "B", data.B, Int32Array);
    data.G = TextItem(parsed, "G");
    Item(parsed, "CLC", data.CLC, LevelChest);
    Item(parsed, "CSC", data.CSC, StarChest);
    Item(parsed, "DLR", data.DLR, Ticks);
    Item(parsed, "RAP", data.RAP, Int32);
    Item(parsed, "FRP", data.FRP, Ticks);
    Item(parsed, "FSP", data.FSP, Ticks);
    Item(parsed, "CAD", data.CAD, Achievements);
    return {true, std::move(data)};
}

// The names must match those that Event reads: a renamed member would come back as its default,
// without a log line.
std::string CloudJson(const CloudEventData& d) {
    return Dump(json{{"W", d.W}, {"ST", d.ST}, {"STB", d.STB}, {"V", d.V},
                     {"S", d.S}, {"T", d.T},   {"WI", d.WI},   {"PVP", d.PVP}});
}
std::string CloudJson(const CloudLevelChestData& d) { return Dump(json{{"LCO", d.LCO}, {"LCLV", d.LCLV}}); }
std::string CloudJson(const CloudStarChestData& d) { return Dump(json{{"SCP", d.SCP}}); }
std::string CloudJson(const CloudAchievementData& d) { return Dump(json{{"P", d.P}, {"S", d.S}}); }
// The parentheses are deliberate: with braces the library may take the list as one element of an
// outer array.
std::string CloudJson(const std::vector<std::int32_t>& values) { return Dump(json(values)); }
std::string CloudJsonText(const std::string& text) { return Dump(json(text)); }

// Shifts the count from 1970 to the year 1: the Unix epoch itself gives 621355968000000000, and
// one second later is 10000000 more.
std::int64_t CloudTicks(Nalvo2::DateTime time) { return time.time_since_epoch().count() + UNIX_EPOCH_TICKS; }

// The reverse of CloudTicks. A count of 0 is valid and means the start of the year 1, which lies
// before 1970 and so becomes a negative time since the epoch.
std::optional<Nalvo2::DateTime> FromCloudTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MAX_TICKS) return std::nullopt;
    return Nalvo2::DateTime(Nalvo2::Ticks(ticks - UNIX_EPOCH_TICKS));
}

} // namespace Root
