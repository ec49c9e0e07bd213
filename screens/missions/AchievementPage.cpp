/*
 * Keeps a list of achievement rows in step with the achievement controller. Init clones the
 * template once per achievement, and Draw turns the controller's row data into the text, look and
 * reward of one view. Update compares the controller's redraw counter with the last one seen and
 * reloads the list when they differ. A click on a row's button goes to Claim, which asks the
 * controller first and redraws and shows the reward only if it agrees.
 */
#include "screens/missions/AchievementPage.h"

#include "engine/object/Instantiate.h"
#include "events/achievements/AchievementController.h"
#include "screens/missions/MissionRowView.h"
#include "screens/popups/TargetEffect.h"

namespace Nalvo2 {
namespace {

constexpr float ROW_HEIGHT = 150, ROW_SPACING = 14;

// Every "*" of the text becomes `with`.
std::string Replaced(const std::string& text, const std::string& with) {
    std::string out;
    for (char c : text) out += c == '*' ? with : std::string(1, c);
    return out;
}

} // namespace

void AchievementPage::Init() {
    // Rows already made, or a template or parent not yet set, end the call; ReloadAchievementDatas
    // calls again, so a page whose parts are set later still gets its rows.
    if (!m_ListUI.empty() || !m_AchievementTemplate || !m_AchievementParent) return;
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        engine::GameObject* row = engine::Instantiate(m_AchievementTemplate.Get(), m_AchievementParent.Get());
        row->SetName(AchievementName(Achievement(i)));
        row->SetActive(true);
        MissionRowView* view = MissionRowView::Bind(row);
        if (view->m_ClaimBtn) view->m_ClaimBtn->onClick.AddListener([this, i] { Claim(Achievement(i)); });
        m_ListUI.push_back(view);
    }
    // The gaps lie between rows, so there is one fewer than rows: three rows would take 3 * 150 +
    // 2 * 14 = 478.
    const float height = ACHIEVEMENT_COUNT * ROW_HEIGHT + (ACHIEVEMENT_COUNT - 1) * ROW_SPACING;
    m_AchievementParent->SetSizeDelta({m_AchievementParent->sizeDelta().x, height});
}

MissionRowView* AchievementPage::RowOf(Achievement achievement) const {
    const auto i = static_cast<size_t>(achievement);
    // Indexed by achievement, not by place on screen: drawing moves rows among their siblings but
    // leaves m_ListUI in its order.
    return i < m_ListUI.size() ? m_ListUI[i] : nullptr;
}

void AchievementPage::Draw(Achievement achievement) {
    MissionRowView* view = RowOf(achievement);
    if (!view || !m_Controller) return;
    const AchievementController::Row row = m_Controller->RowOf(achievement);
    const auto state = row.look == AchievementController::RowLook::Completed ? MissionRowView::State::Done
                       : row.look == AchievementController::RowLook::Met   ? MissionRowView::State::CanClaim
                                                                           : MissionRowView::State::Counting;
    const std::string run = MissionRowView::ProgressRun(MissionRowView::MaterialOf(state), row.progress, row.condition);
    view->Draw(Replaced(m_Controller->m_Data[achievement].Detail, run), row.reward, state, "Completed");
}

void AchievementPage::ReloadAchievementDatas() {
    Init();
    if (m_Controller) m_SeenRedraws = m_Controller->Redraws();
    // Drawn in order, so of two ready rows the later one ends on top, as each rises when drawn.
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) Draw(Achievement(i));
}

bool AchievementPage::Claim(Achievement achievement) {
    if (!m_Controller) return false;
    // Read before the claim, because a claim moves the achievement one step on and the row would
    // then carry the next step's reward.
    const Reward reward = m_Controller->RowOf(achievement).reward;
    if (!m_Controller->Claim(achievement)) return false;
    ReloadAchievementDatas();
    if (m_TargetEffect) m_TargetEffect->Show(0, {reward}, nullptr);
    return true;
}

void AchievementPage::Update() {
    if (m_Controller && m_Controller->Redraws() != m_SeenRedraws) ReloadAchievementDatas();
}

} // namespace Nalvo2
