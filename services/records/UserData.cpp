/*
 * Changes, resets, merges and serialises the player's wallet and inventory. A loaded record is not
 * used directly: from_json repairs what can be judged from the record alone, then Clone merges it
 * into the live one and checks skin indices against the live catalogue size. Clone therefore needs
 * a live record whose BallCount is set and whose per-ball arrays ResetAll has already sized. A new
 * field has to be considered in ResetAll, Clone and the JSON field list.
 */
#include "services/records/UserData.h"

#include <string>

#include "engine/log/Debug.h"
#include "services/JsonFields.h"
#include "services/records/WalletMath.h"

namespace Nalvo2 {
namespace {

// Overwrites the entries both arrays have and never resizes the live one. With 3 live and 5 loaded
// entries, 3 are copied and 2 are reported as dropped; with 5 live and 3 loaded, the last 2 live
// entries keep their values.
template <class T>
void CopyByIndex(std::vector<T>& live, const std::vector<T>& loaded, const char* what) {
    const std::size_t count = std::min(live.size(), loaded.size());
    for (std::size_t i = 0; i < count; ++i) live[i] = loaded[i];
    if (loaded.size() > live.size())
        engine::Debug::Log("UserData: " + std::to_string(loaded.size() - live.size()) + " stored entries of " + what +
                           " are beyond the ball catalogue and were dropped");
}

// Valid indices run from 0 to ballCount - 1, so a stored 12 in a catalogue of 12 skins falls back
// to 0. `what` only names the field in the log.
std::int32_t SkinIndex(std::int32_t index, std::int32_t ballCount, const char* what) {
    if (index >= 0 && index < ballCount) return index;
    engine::Debug::LogWarning(std::string("UserData: stored ") + what + " " + std::to_string(index) +
                              " is no skin of the catalogue; read as 0");
    return 0;
}

} // namespace

bool UserData::ClaimReward(RewardType reward, std::int32_t amount) {
    std::int32_t* balance = nullptr;
    switch (reward) {
    case RewardType::Ruby: balance = &Ruby; break;
    case RewardType::Lightning: balance = &LightningSkillCount; break;
    case RewardType::Undo: balance = &UndoSkillCount; break;
    case RewardType::AddBall: balance = &AddBallSkillCount; break;
    // Lives and SpinTicket end here, before `balance` is dereferenced while still null.
    default: return false;
    }
    if (!ApplyToBalance(*balance, amount)) {
        // The amount is widened before it is negated, since the lowest 32-bit value has no
        // positive counterpart in 32 bits.
        engine::Debug::Log("ClaimReward refused: a balance of " + std::to_string(*balance) + " cannot cover " +
                           std::to_string(-static_cast<std::int64_t>(amount)));
        return false;
    }
    return true;
}

void UserData::ResetAll() {
    // The count is raised to 1 before it is used as a size: a negative value cast to size_t would
    // become enormous, and with 0 the write to IsUnlockBalls[0] below would land outside the
    // array.
    if (BallCount < 1) {
        engine::Debug::LogError("UserData::ResetAll: BallCount " + std::to_string(BallCount) + " taken as 1");
        BallCount = 1;
    }
    const auto count = static_cast<std::size_t>(BallCount);
    // The starting state is not the one the member initialisers give: a freshly constructed record
    // has no rubies, no skills and sound off until this has run.
    Ruby = 100;
    IsNoAds = false;
    LightningSkillCount = 3;
    AddBallSkillCount = 3;
    UndoSkillCount = 3;
    IsSound = true;
    BallIndex = 0;
    IsUnlockBalls.assign(count, false);
    // Comes after the assign, which has just locked every skin.
    IsUnlockBalls[0] = true;
    IsBoughtStarter = false;
    IsBoughtAnyIap = false;
    RewardVideoCount = REWARD_COUNT_MAX;
    LastTimeCheckReward.reset();
    LastTimeCheckDaily.reset();
    DailySetId = 0;
    DailyDay = 0;
    IsRequestNotiDone = false;
    IsUseLightning = false;
    IsFreeGoldenAim = true;
    IsBoughtRoyalBundle = false;
    StartCurrentTimeShowRoyal.reset();
    FinishTimeShowRoyal.reset();
    NextTimeShowRoyal.reset();
    IsShowedPopupRoyal = false;
    NextFreeSpinTime.reset();
    NextAdSpinTime.reset();
    LastTimeGetFreePack.reset();
    TrialBallCounts.assign(count, 0);
    IsBallTrials.assign(count, false);
    NextTimeReshow.reset();
    NextTimeSaleBall.reset();
    FinishTimeSaleBall.reset();
    LastTimePreviewBall.reset();
    BallSale = 0;
    IsBoughtBallSale = false;
    LastTimeCheckDailyMission.reset();
}

void UserData::Clone(const UserData& data) {
    if (&data == this) return;
    Ruby = data.Ruby;
    IsNoAds = data.IsNoAds;
    LightningSkillCount = data.LightningSkillCount;
    AddBallSkillCount = data.AddBallSkillCount;
    UndoSkillCount = data.UndoSkillCount;
    IsSound = data.IsSound;
    // The limit is the live BallCount, not the one in `data`, because the arrays these indices
    // point into keep the live length. A save made with a larger catalogue can therefore hold an
    // index that is valid there and falls back to 0 here.
    BallIndex = SkinIndex(data.BallIndex, BallCount, "BallIndex");
    PreBallIndex = SkinIndex(data.PreBallIndex, BallCount, "PreBallIndex");
    CopyByIndex(IsUnlockBalls, data.IsUnlockBalls, "IsUnlockBalls");
    IsBoughtStarter = data.IsBoughtStarter;
    IsBoughtAnyIap = data.IsBoughtAnyIap;
    RewardVideoCount = data.RewardVideoCount;
    LastTimeCheckReward = data.LastTimeCheckReward;
    LastTimeCheckDaily = data.LastTimeCheckDaily;
    DailySetId = data.DailySetId;
    DailyDay = data.DailyDay;
    IsRequestNotiDone = data.IsRequestNotiDone;
    IsUseLightning = data.IsUseLightning;
    IsFreeGoldenAim = data.IsFreeGoldenAim;
    IsBoughtRoyalBundle = data.IsBoughtRoyalBundle;
    StartCurrentTimeShowRoyal = data.StartCurrentTimeShowRoyal;
    FinishTimeShowRoyal = data.FinishTimeShowRoyal;
    NextTimeShowRoyal = data.NextTimeShowRoyal;
    IsShowedPopupRoyal = data.IsShowedPopupRoyal;
    NextFreeSpinTime = data.NextFreeSpinTime;
    NextAdSpinTime = data.NextAdSpinTime;
    LastTimeGetFreePack = data.LastTimeGetFreePack;
    CopyByIndex(TrialBallCounts, data.TrialBallCounts, "TrialBallCounts");
    CopyByIndex(IsBallTrials, data.IsBallTrials, "IsBallTrials");
    NextTimeReshow = data.NextTimeReshow;
    NextTimeSaleBall = data.NextTimeSaleBall;
    FinishTimeSaleBall = data.FinishTimeSaleBall;
    LastTimePreviewBall = data.LastTimePreviewBall;
    // The ball on sale is a skin index too, so it gets the same check as the selected skins.
    BallSale = SkinIndex(data.BallSale, BallCount, "BallSale");
    IsBoughtBallSale = data.IsBoughtBallSale;
    LastTimeCheckDailyMission = data.LastTimeCheckDailyMission;
}

// Both JSON directions expand this list, so a field left out is neither written nor read back.
// BallCount is listed although Clone ignores the loaded value.
#define USER_DATA_FIELDS(X)                                                                                     \
    X(BallCount) X(Ruby) X(IsNoAds) X(LightningSkillCount) X(AddBallSkillCount) X(UndoSkillCount) X(IsSound)     \
    X(BallIndex) X(PreBallIndex) X(IsUnlockBalls) X(IsBoughtStarter) X(IsBoughtAnyIap) X(RewardVideoCount)       \
    X(LastTimeCheckReward) X(LastTimeCheckDaily) X(DailySetId) X(DailyDay) X(IsRequestNotiDone)                  \
    X(IsUseLightning) X(IsFreeGoldenAim) X(IsBoughtRoyalBundle) X(StartCurrentTimeShowRoyal)                     \
    X(FinishTimeShowRoyal) X(NextTimeShowRoyal) X(IsShowedPopupRoyal) X(NextFreeSpinTime) X(NextAdSpinTime)      \
    X(LastTimeGetFreePack) X(TrialBallCounts) X(IsBallTrials) X(NextTimeReshow) X(NextTimeSaleBall)              \
    X(FinishTimeSaleBall) X(LastTimePreviewBall) X(BallSale) X(IsBoughtBallSale) X(LastTimeCheckDailyMission)

void to_json(nlohmann::json& j, const UserData& data) {
    j = nlohmann::json::object();
    USER_DATA_FIELDS(GLIMMER_JSON_WRITE)
}

void from_json(const nlohmann::json& j, UserData& data) {
    Root::RequireObject(j, "UserData");
    // All fields are read before any is repaired; a check placed above this line would be
    // overwritten by the stored value.
    USER_DATA_FIELDS(GLIMMER_JSON_READ)
    data.Ruby = NonNegative(data.Ruby, "UserData.Ruby");
    data.LightningSkillCount = NonNegative(data.LightningSkillCount, "UserData.LightningSkillCount");
    data.AddBallSkillCount = NonNegative(data.AddBallSkillCount, "UserData.AddBallSkillCount");
    data.UndoSkillCount = NonNegative(data.UndoSkillCount, "UserData.UndoSkillCount");
    // Zero is a real state, with no rewarded videos left, and is kept. Only a negative count is
    // replaced, by REWARD_COUNT_MAX rather than by 0, so a damaged value does not cost the player
    // the allowance.
    if (data.RewardVideoCount < 0) {
        engine::Debug::LogWarning("Stored UserData.RewardVideoCount " + std::to_string(data.RewardVideoCount) +
                                  " is negative; read as the full allowance");
        data.ResetRewardCount();
    }
    data.DailySetId = NonNegative(data.DailySetId, "UserData.DailySetId");
    data.DailyDay = NonNegative(data.DailyDay, "UserData.DailyDay");
    // Only the lower bound of the three skin indices is enforced here. The upper bound depends on
    // the live catalogue and is left to SkinIndex when Clone runs.
    data.BallIndex = NonNegative(data.BallIndex, "UserData.BallIndex");
    data.PreBallIndex = NonNegative(data.PreBallIndex, "UserData.PreBallIndex");
    data.BallSale = NonNegative(data.BallSale, "UserData.BallSale");
    // Taken by reference so that the repair reaches the array itself. The array's length is left
    // as read; CopyByIndex reconciles it with the live one.
    for (std::int32_t& count : data.TrialBallCounts) count = NonNegative(count, "UserData.TrialBallCounts entry");
}

} // namespace Nalvo2
