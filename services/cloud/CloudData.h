#pragma once
// The player's cloud record as it is read back, and the shapes of its items. Reading is
// presence-aware: an item that is missing, or of the wrong type, stays empty (with a log line
// for the wrong type), so the merge can tell "the cloud has 0" from "the cloud has nothing".
// Arrays come back as they are, of any length: whoever uses an entry checks its index.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/records/DateTime.h"

namespace Root {

struct CloudSkillData {
    std::optional<std::int32_t> A; // add-ball
    std::optional<std::int32_t> L; // lightning
    std::optional<std::int32_t> U; // undo
};

// The weekly state (item "CM"). Missing members read as their defaults.
struct CloudEventData {
    std::int32_t W = 0;
    std::int32_t ST = 0;
    std::int32_t STB = 0;
    std::vector<std::int32_t> V;
    std::vector<std::int32_t> S;
    std::vector<std::int32_t> T;
    std::int32_t WI = 0;
    std::int32_t PVP = -2;
    bool operator==(const CloudEventData&) const = default;
};

struct CloudLevelChestData {
    bool LCO = false;
    std::int32_t LCLV = 0;
    bool operator==(const CloudLevelChestData&) const = default;
};

struct CloudStarChestData {
    std::int32_t SCP = 0;
    bool operator==(const CloudStarChestData&) const = default;
};

struct CloudAchievementData {
    std::vector<std::int32_t> P;
    std::vector<std::int32_t> S;
    bool operator==(const CloudAchievementData&) const = default;
};

struct CloudData {
    std::string ID;
    std::optional<std::vector<std::int32_t>> L;
    std::optional<std::int32_t> M;
    std::optional<CloudSkillData> S;
    std::optional<std::int32_t> NA;
    std::optional<CloudEventData> CM;
    std::optional<std::vector<std::int32_t>> B;
    std::string G;
    std::optional<CloudLevelChestData> CLC;
    std::optional<CloudStarChestData> CSC;
    std::optional<std::int64_t> DLR; // tick counts (below)
    std::optional<std::int32_t> RAP;
    std::optional<std::int64_t> FRP;
    std::optional<std::int64_t> FSP;
    std::optional<CloudAchievementData> CAD;
};

// Who a SYNC_CLOUD raise is for: its first parameter is the std::type_index of one of these
// receiver types, the second that receiver's record: CloudEventData for the weekly event and the
// star tournament, CloudLevelChestData, CloudStarChestData, and
// std::optional<CloudAchievementData> (none: the cloud has none). A receiver acts only on its
// own type.
namespace CloudReceiver {
struct PersonalEventController {};
struct StarTournamentController {};
struct LevelChestController {};
struct StarChestController {};
struct AchievementController {};
} // namespace CloudReceiver

struct CloudRecordRead {
    bool ok = false;             // the text was JSON: a record or null
    std::optional<CloudData> record; // none for null: the player has no record yet
};
CloudRecordRead ReadCloudRecord(const std::string& text);

// The JSON bodies of the item writes.
std::string CloudJson(const CloudEventData& data);
std::string CloudJson(const CloudLevelChestData& data);
std::string CloudJson(const CloudStarChestData& data);
std::string CloudJson(const CloudAchievementData& data);
std::string CloudJson(const std::vector<std::int32_t>& values);
// A JSON string: the text quoted and escaped.
std::string CloudJsonText(const std::string& text);

// Dates travel as their tick count: 100-nanosecond intervals since the start of 1 January of
// year 1, without a zone.
std::int64_t CloudTicks(Nalvo2::DateTime time);
// None for a count outside the years 1 to 9999.
std::optional<Nalvo2::DateTime> FromCloudTicks(std::int64_t ticks);

} // namespace Root
