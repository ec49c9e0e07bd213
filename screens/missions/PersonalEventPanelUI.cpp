/*
 * Shows the weekly mission set as rows and gifts over a progress bar, and passes claims on to the
 * controller. Init finds the parts once; ReloadUI then binds the rows and gifts to the set
 * currently loaded and puts the bar at its share without animation. Claims ask the controller
 * first and redraw only when it accepts. The bar and the clock hand move in Update, towards aims
 * that UpdateTargetProgress and TweenTick have set.
 */
#include "screens/missions/PersonalEventPanelUI.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Time.h"
#include "events/progress/WeeklyEventSystem.h"
#include "events/weekly/PersonalEventController.h"
#include "screens/look/Layouts.h"
#include "screens/look/Look.h"
#include "screens/missions/MissionRowView.h"
#include "screens/popups/TargetEffect.h"

namespace Nalvo2 {
namespace {

constexpr float ROW_HEIGHT = 150, ROW_SPACING = 14;
constexpr int FIRST_TARGET_CHILD = 2; // the bar and its fill come first

// Stops with null at the first missing child, so a layout that lacks a part leaves that part
// unbound.
engine::Transform* ChildAt(engine::Transform* t, std::initializer_list<int> path) {
    for (int i : path) {
        if (!t || i >= t->childCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t;
}

// Out-back easing: past the end a little, then back.
float OutBack(float t) {
    // Starts at 0 and ends at 1, passing the end on the way: t = 0.5 gives about 1.09, and the
    // peak is about 1.1.
    constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

// The row text: a counted mission's "()" becomes its progress run; a yes-or-no one reads as written.
std::string ContentOf(const MissionConfig& config, int value, const char* material) {
    if (config.IsBoolean) return config.Description;
    // The value is capped for display: 12 counted towards a goal of 10 reads "10/10".
    const std::string run = MissionRowView::ProgressRun(material, std::min(value, config.MaxValue), config.MaxValue);
    std::string out = config.Description;
    // The search goes on behind the inserted run, so text just put in is not searched again and
    // the loop ends.
    for (size_t at = out.find("()"); at != std::string::npos; at = out.find("()", at + run.size()))
        out.replace(at, 2, run);
    return out;
}

} // namespace

// Called from Build, Show and ReloadUI alike. The flag keeps a second call from adding the button
// listeners twice and filling m_Targets with duplicates.
void PersonalEventPanelUI::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    engine::Transform* t = transform();
    if (engine::Transform* text = ChildAt(t, {1, 0}))
        m_TimeLeftPanel = engine::Ref<engine::Text>(text->gameObject()->GetComponent<engine::Text>());
    m_ClockTick = engine::Ref<engine::Transform>(Layouts::Find(t, "TimeLeft/Clock/Hand"));
    // The scroll content and, one level further down, the row container; ReloadUI gives both the
    // same height.
    m_Content = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(ChildAt(t, {3, 0})));
    m_RowParent = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(ChildAt(t, {3, 0, 0})));
    if (engine::Transform* row = Layouts::Find(t, "Row")) m_RowTemplate = engine::Ref<engine::GameObject>(row->gameObject());
    m_Bar = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(Layouts::Find(t, "Targets/Bar")));
    m_TargetFill = engine::Ref<engine::Image>(Layouts::FindComponent<engine::Image>(t, "Targets/Fill"));
    if (engine::Transform* targets = Layouts::Find(t, "Targets"))
        for (int i = FIRST_TARGET_CHILD; i < targets->childCount(); ++i) {
            engine::Transform* v = targets->GetChild(i);
            TargetView view;
            view.rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(v));
            view.claimBtn = engine::Ref<engine::Button>(v->gameObject()->GetComponent<engine::Button>());
            view.badge = engine::Ref<engine::Image>(Layouts::FindComponent<engine::Image>(v, "Badge"));
            auto object = [v](const char* name) {
                engine::Transform* p = Layouts::Find(v, name);
                return engine::Ref<engine::GameObject>(p ? p->gameObject() : nullptr);
            };
            view.gift = object("Gift");
            view.glow = object("Glow");
            view.claimed = object("Claimed");
            view.count = engine::Ref<engine::Text>(Layouts::FindComponent<engine::Text>(v, "Badge/Count"));
            // Children 0 and 1 are the bar and its fill, so child 2 becomes milestone 0, the index
            // that the set's target list and ClaimTarget use.
            const int index = i - FIRST_TARGET_CHILD;
            if (view.claimBtn) view.claimBtn->onClick.AddListener([this, index] { ClaimTarget(index); });
            m_Targets.push_back(view);
        }
    m_CloseBtn = engine::Ref<engine::Button>(Layouts::FindComponent<engine::Button>(t, "Close"));
    if (m_CloseBtn) m_CloseBtn->onClick.AddListener([this] {
        Hide();
        if (m_Controller) m_Controller->CheckShowNoti();
    });
    // Matches the zero that m_HandTo starts with, so the first tick turns from where the hand
    // stands.
    if (m_ClockTick) m_ClockTick->SetLocalEulerZ(0);
}

// Opens nothing until the controller has its missions loaded; it logs an error and leaves the
// popup as it was.
void PersonalEventPanelUI::Show() {
    Init();
    if (!m_Controller || !m_Controller->IsMissionLoaded()) {
        engine::Debug::LogError("Call WeeklyPanel init first");
        return;
    }
    Layouts::ShowPopup(gameObject(), true);
    ReloadUI();
}

void PersonalEventPanelUI::Hide() { Layouts::ShowPopup(gameObject(), false); }

bool PersonalEventPanelUI::IsShown() const { return gameObject()->activeSelf(); }

float PersonalEventPanelUI::TargetShare() const { return m_Controller ? m_Controller->TargetFill() : 0.0f; }

float PersonalEventPanelUI::BarFill() const { return m_TargetFill ? m_TargetFill->fillAmount() : 0.0f; }

void PersonalEventPanelUI::ReloadUI() {
    Init();
    // Without a controller, system or set the mission list is empty, so the rows are hidden and
    // the height becomes 0. A used row in the loop below therefore implies that `system` is not
    // null.
    const WeeklyEventSystem* system = m_Controller ? m_Controller->System() : nullptr;
    const WeeklyMissionConfig* set = system ? system->Data() : nullptr;
    const std::vector<const MissionConfig*> missions = set ? set->ListMission() : std::vector<const MissionConfig*>{};
    // One row per mission of the loaded set: more made as needed, the rest hidden.
    while (m_Rows.size() < missions.size() && m_RowTemplate && m_RowParent) {
        engine::GameObject* row = engine::Instantiate(m_RowTemplate.Get(), m_RowParent.Get());
        row->SetActive(true);
        m_Rows.push_back(MissionRowView::Bind(row));
    }
    m_RowConfigs.assign(missions.begin(), missions.end());
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        MissionRowView* row = m_Rows[i];
        const bool used = i < missions.size();
        row->gameObject()->SetActive(used);
        if (!used) continue;
        const MissionConfig* config = missions[i];
        if (row->m_ClaimBtn) {
            // Rows are reused between redraws. Without this, each reload would add one more
            // listener, and a click would also claim for missions bound earlier.
            row->m_ClaimBtn->onClick.RemoveAllListeners();
            // The listener keeps the mission by pointer, so rows have to be bound again when
            // another set is loaded; MissionsScreen reloads an open panel for that, and Show
            // reloads one being opened.
            row->m_ClaimBtn->onClick.AddListener([this, config] { ClaimMission(config); });
        }
        const bool claimed = system->IsClaimed(config);
        // A claimed mission counts as done even if the system still reports it as claimable.
        const bool canClaim = system->IsCanClaim(config) && !claimed;
        const auto state = claimed    ? MissionRowView::State::Done
                           : canClaim ? MissionRowView::State::CanClaim
                                      : MissionRowView::State::Counting;
        row->Draw(ContentOf(*config, system->GetValue(config), MissionRowView::MaterialOf(state)), config->Reward, state,
                  "Claimed");
    }
    // The empty case is split off because size() - 1 is unsigned and would wrap to a huge number.
    // Five missions take 5 * 150 + 4 * 14 = 806.
    const float height = missions.empty() ? 0 : missions.size() * ROW_HEIGHT + (missions.size() - 1) * ROW_SPACING;
    for (engine::RectTransform* r : {m_RowParent.Get(), m_Content.Get()})
        if (r) r->SetSizeDelta({r->sizeDelta().x, height});
    DrawTargets();
    // Current and aimed share are made equal and the speed cleared, which ends a rise still under
    // way.
    m_CurrentNumber = m_TargetNumber = TargetShare();
    m_SpeedIncre = 0;
    if (m_TargetFill) m_TargetFill->SetFillAmount(m_CurrentNumber);
}

// Draws the gifts but not the bar's fill, so ClaimTarget can call it alone. Views beyond the set's
// targets are hidden, and with no set all of them are.
void PersonalEventPanelUI::DrawTargets() {
    const WeeklyEventSystem* system = m_Controller ? m_Controller->System() : nullptr;
    const WeeklyMissionConfig* set = system ? system->Data() : nullptr;
    const float barWidth = m_Bar ? m_Bar->sizeDelta().x : 0.0f;
    for (size_t i = 0; i < m_Targets.size(); ++i) {
        TargetView& view = m_Targets[i];
        const bool used = set && i < set->Targets.size();
        if (view.rect) view.rect->gameObject()->SetActive(used);
        if (!used) continue;
        const WeeklyTargetConfig& config = set->Targets[i];
        const int index = static_cast<int>(i);
        const bool claimed = system->IsTargetClaimed(index);
        const bool canClaim = system->IsCanClaimTarget(index) && !claimed;
        // Each gift stands over the bar where its count of claims lies.
        const float share = std::clamp(static_cast<float>(config.Target) / TOTAL_MISSION, 0.0f, 1.0f);
        // Measured from the bar's middle: on a bar 800 wide, a target of 5 out of 20 is a share of
        // 0.25 and stands at -400 + 200 = -200. The height from the layout is kept.
        if (view.rect) view.rect->SetAnchoredPosition({-barWidth / 2 + barWidth * share, view.rect->anchoredPosition().y});
        if (view.count) view.count->SetText(std::to_string(config.Target));
        if (view.claimBtn) view.claimBtn->SetInteractable(canClaim);
        if (view.badge) view.badge->SetColor(Look::ColorOf(claimed ? "Green" : canClaim ? "Gold" : "TabIdle"));
        if (view.gift) view.gift->SetActive(!claimed);
        if (view.glow) view.glow->SetActive(canClaim);
        if (view.claimed) view.claimed->SetActive(claimed);
    }
}

void PersonalEventPanelUI::SetTimeLeft(const std::string& text) {
    if (m_TimeLeftPanel) m_TimeLeftPanel->SetText(text);
}

void PersonalEventPanelUI::TweenTick() {
    if (!m_ClockTick) return;
    m_ClockTick->SetLocalEulerZ(m_HandTo); // a running turn ends at once
    m_HandFrom = m_HandTo;
    m_HandTo = std::fmod(m_HandFrom - 90.0f, 360.0f);
    // Zero starts the turn; Update plays it until TICK_SECONDS is reached.
    m_HandTime = 0;
}

void PersonalEventPanelUI::UpdateTargetProgress() {
    m_TargetNumber = TargetShare();
    // The speed is chosen so that any rise takes FILL_SECONDS: from 0.2 to 0.25 it is 0.05 / 0.2 =
    // 0.25 a second. A share below the current one gives speed 0, so the bar does not run
    // backwards.
    m_SpeedIncre = std::max((m_TargetNumber - m_CurrentNumber) / FILL_SECONDS, 0.0f);
}

void PersonalEventPanelUI::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (m_ClockTick && m_HandTime < TICK_SECONDS) {
        // Capped at TICK_SECONDS so that the last step eases to exactly 1 and the hand stops at
        // m_HandTo, however long the frame was.
        m_HandTime = std::min(m_HandTime + dt, TICK_SECONDS);
        const float k = OutBack(m_HandTime / TICK_SECONDS);
        m_ClockTick->SetLocalEulerZ(m_HandFrom + (m_HandTo - m_HandFrom) * k);
    }
    if (m_SpeedIncre > 0 && m_TargetFill) {
        // A long frame would carry the bar past its aim; the cap holds it there, and reaching the
        // aim clears the speed.
        m_CurrentNumber = std::min(m_CurrentNumber + m_SpeedIncre * dt, m_TargetNumber);
        if (m_CurrentNumber >= m_TargetNumber) m_SpeedIncre = 0;
        m_TargetFill->SetFillAmount(m_CurrentNumber);
    }
}

bool PersonalEventPanelUI::ClaimMission(const MissionConfig* config) {
    if (!m_Controller || !m_Controller->ClaimMission(config, true)) return false;
    // Saved because ReloadUI sets the bar to the share after the claim, which would leave nothing
    // to animate.
    const float before = m_CurrentNumber;
    ReloadUI();
    // The bar starts where it stood and rises once the reward is seen.
    m_CurrentNumber = before;
    if (m_TargetFill) m_TargetFill->SetFillAmount(before);
    // Must follow the reset of m_CurrentNumber, as the speed is worked out from the distance
    // between it and the new share.
    UpdateTargetProgress();
    return true;
}

bool PersonalEventPanelUI::ClaimTarget(int index) {
    const WeeklyEventSystem* system = m_Controller ? m_Controller->System() : nullptr;
    const WeeklyMissionConfig* set = system ? system->Data() : nullptr;
    // Checked here because the index is used on the set's target list before the controller sees
    // it.
    if (!set || index < 0 || index >= static_cast<int>(set->Targets.size())) return false;
    // Copied before the claim, so the popup shows the rewards as they stood when the button was
    // clicked.
    const std::vector<Reward> rewards = set->Targets[static_cast<size_t>(index)].Rewards;
    if (!m_Controller->ClaimTarget(index)) return false;
    // The rows and the bar's fill are left alone; a refused claim returns earlier and redraws
    // nothing.
    DrawTargets();
    if (m_TargetEffect) m_TargetEffect->Show(index, rewards, nullptr);
    return true;
}

} // namespace Nalvo2
