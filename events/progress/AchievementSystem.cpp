/*
 * Holds progress and step per achievement and decides what can be claimed. Hooks end in
 * AddProgress or SetProgress, which store the value and then tell the view through Changed. The
 * rules are read through the pointer given to Init, so until then nothing is claimable.
 */
#include "events/progress/AchievementSystem.h"

#include <algorithm>
#include <limits>

namespace Nalvo2 {

void AchievementSystem::Init(const AchievementData* data, const std::vector<int>& progress,
                             const std::vector<int>& step, IAchievementView* view) {
    m_Data = data;
    m_View = view;
    m_Progress.fill(0);
    m_Step.fill(0);
    for (size_t i = 0; i < m_Progress.size() && i < progress.size(); ++i) m_Progress[i] = progress[i];
    // A negative stored step becomes 0; progress is copied as it stands.
    for (size_t i = 0; i < m_Step.size() && i < step.size(); ++i) m_Step[i] = std::max(step[i], 0);
}

void AchievementSystem::MergeCloud(const std::vector<int>& progress, const std::vector<int>& step) {
    const size_t n = std::min({progress.size(), step.size(), m_Progress.size()});
    for (size_t i = 0; i < n; ++i) {
        m_Progress[i] = std::max(m_Progress[i], progress[i]);
        m_Step[i] = std::max(m_Step[i], step[i]);
    }
}

const AchievementConfig* AchievementSystem::Config(Achievement a) const {
    return m_Data ? &(*m_Data)[a] : nullptr;
}

void AchievementSystem::AddProgress(Achievement a, int plus, bool isNeedCheckNoti) {
    int& value = m_Progress[Index(a)];
    // Summed in 64 bits and held at the int maximum, so a large count cannot wrap to a negative
    // one.
    value = static_cast<int>(std::min<long long>(static_cast<long long>(value) + plus, std::numeric_limits<int>::max()));
    Changed(a, isNeedCheckNoti);
}

void AchievementSystem::SetProgress(Achievement a, int value, bool isNeedCheckNoti) {
    m_Progress[Index(a)] = value;
    Changed(a, isNeedCheckNoti);
}

void AchievementSystem::Changed(Achievement a, bool isNeedCheckNoti) {
    // The value is already stored here; during a game just the redraw and the notice are skipped.
    if (IsInGame || !m_View) return;
    m_View->ReloadAchievementData(a);
    if (isNeedCheckNoti) m_View->CheckNoti();
}

bool AchievementSystem::IsCanClaim(Achievement a) const {
    const AchievementConfig* config = Config(a);
    if (!config) return false;
    const int step = GetStep(a);
    return !config->IsFinished(step) && config->IsCompleted(step, GetProgress(a));
}

std::optional<Reward> AchievementSystem::Claim(Achievement a) {
    if (!IsCanClaim(a)) return std::nullopt;
    // The reward belongs to the step being left, so it is read before the advance: claiming at
    // step 2 stores 3 and pays step 2's reward. SetStep does not call the view, so the caller
    // refreshes the row.
    const int step = GetStep(a);
    SetStep(a, step + 1);
    return Config(a)->GetReward(step);
}

bool AchievementSystem::AnyClaimable() const {
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i)
        if (IsCanClaim(Achievement(i))) return true;
    return false;
}

} // namespace Nalvo2
