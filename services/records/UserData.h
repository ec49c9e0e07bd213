#pragma once
// The player's wallet and inventory, with the dates of the timed features. One instance lives
// for the game scene and every feature holds a reference to it.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/records/DateTime.h"
#include "services/records/Reward.h"

namespace Nalvo2 {

class UserData {
public:
    static constexpr std::int32_t REWARD_COUNT_MAX = 5;
    static constexpr std::int32_t MAX_TRIAL_BALL = 1;

    std::int32_t BallCount = 0;
    std::int32_t Ruby = 0;
    bool IsNoAds = false;
    std::int32_t LightningSkillCount = 0;
    std::int32_t AddBallSkillCount = 0;
    std::int32_t UndoSkillCount = 0;
    bool IsSound = false;
    std::int32_t BallIndex = 0;
    std::int32_t PreBallIndex = 0;
    std::vector<bool> IsUnlockBalls;
    bool IsBoughtStarter = false;
    bool IsBoughtAnyIap = false;
    std::int32_t RewardVideoCount = REWARD_COUNT_MAX;
    OptionalDateTime LastTimeCheckReward;
    OptionalDateTime LastTimeCheckDaily;
    std::int32_t DailySetId = 0;
    std::int32_t DailyDay = 0;
    bool IsRequestNotiDone = false;
    bool IsUseLightning = false;
    bool IsFreeGoldenAim = true;
    bool IsBoughtRoyalBundle = false;
    OptionalDateTime StartCurrentTimeShowRoyal;
    OptionalDateTime FinishTimeShowRoyal;
    OptionalDateTime NextTimeShowRoyal;
    bool IsShowedPopupRoyal = false;
    OptionalDateTime NextFreeSpinTime;
    OptionalDateTime NextAdSpinTime;
    OptionalDateTime LastTimeGetFreePack;
    std::vector<std::int32_t> TrialBallCounts;
    std::vector<bool> IsBallTrials;
    OptionalDateTime NextTimeReshow;
    OptionalDateTime NextTimeSaleBall;
    OptionalDateTime FinishTimeSaleBall;
    OptionalDateTime LastTimePreviewBall;
    std::int32_t BallSale = 0;
    bool IsBoughtBallSale = false;
    OptionalDateTime LastTimeCheckDailyMission;

    // Adds `amount` of rubies or of one skill; a negative amount spends. The balance never
    // wraps (it stops at the int range's top) and never goes below zero: a spend it cannot
    // cover is refused and changes nothing. Lives and spin tickets are granted by their own
    // features and change nothing here. True when the record changed.
    bool ClaimReward(RewardType reward, std::int32_t amount);

    // Every default, in place, with the three per-ball arrays made anew with `BallCount`
    // entries (at least one: skin 0 is always owned). `PreBallIndex` keeps its value.
    void ResetAll();
    void ResetRewardCount() { RewardVideoCount = REWARD_COUNT_MAX; }

    // Copies a loaded record into this live one, every field except `BallCount`. The per-ball
    // arrays keep their own length and take the loaded entries index by index; entries beyond
    // the live length are dropped. A skin index that is no skin of the live catalogue reads
    // as skin 0, with a log line.
    void Clone(const UserData& data);

    bool operator==(const UserData&) const = default;
};

void to_json(nlohmann::json& j, const UserData& data);
// Amounts and indices read as 0 when stored negative, with a log line; a negative count of
// rewarded videos left reads as the full allowance, as the player-data loader restores it.
void from_json(const nlohmann::json& j, UserData& data);

} // namespace Nalvo2
