/*
 * Builds the missions page and the weekly event panel under the shell, then keeps them current.
 * Build hangs the page in the menu's tab and the panel in the popup stack, and binds both to their
 * controllers. From then on Update redraws the icon, heading and list position each frame, while
 * OnEventRaise passes game events on to the panel or the achievements page. Parts that were not
 * found stay empty references, and the later calls check for them.
 */
#include "screens/missions/MissionsScreen.h"

#include "engine/object/World.h"
#include "engine/ui/ScrollRect.h"
#include "events/achievements/AchievementController.h"
#include "events/weekly/PersonalEventController.h"
#include "screens/look/Layouts.h"
#include "screens/missions/AchievementPage.h"
#include "screens/missions/PersonalEventPanelUI.h"
#include "screens/popups/TargetEffect.h"
#include "screens/shell/ShellScene.h"
#include "screens/shell/SwipeMenu.h"
#include "services/hub/ServicesManager.h"

namespace Nalvo2 {
namespace {

// Where the heading's middle and the list's top stand below the page's top, with the banner
// shown and without it.
constexpr float HEADING_Y[2] = {-40, -310}, LIST_TOP[2] = {-80, -370};

// Follows child indexes down from `t`, counted from zero, and gives null as soon as a step has too
// few children. The path {0, 1, 0} means the first child, its second child, then that one's first
// child.
engine::Transform* ChildAt(engine::Transform* t, std::initializer_list<int> path) {
    for (int i : path) {
        if (!t || i >= t->childCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t;
}

// The time text and the dot are found by child position, so reordering the icon's children in the
// template breaks this binding. The click listener holds a plain pointer to the screen, which must
// therefore outlive the button's clicks.
void BindIcon(MissionsScreen* screen, engine::Transform* icon) {
    if (!icon) return;
    screen->m_IconWeekly = engine::Ref<engine::Button>(icon->gameObject()->GetComponent<engine::Button>());
    if (engine::Transform* text = ChildAt(icon, {0, 1, 0}))
        screen->m_IconCountDown = engine::Ref<engine::Text>(text->gameObject()->GetComponent<engine::Text>());
    if (engine::Transform* dot = ChildAt(icon, {0, 3})) screen->m_Noti = engine::Ref<engine::GameObject>(dot->gameObject());
    if (screen->m_IconWeekly) screen->m_IconWeekly->onClick.AddListener([screen] { screen->OpenPanel(); });
}

// Gives null, and adds no page component, unless the list, its content and the row template are
// all in the layout.
AchievementPage* BindPage(engine::Transform* page, const ShellParts& shell, AchievementController* achievements) {
    engine::Transform* list = Layouts::Find(page, "Achievements");
    engine::Transform* content = Layouts::Find(page, "Achievements/Content");
    engine::Transform* row = Layouts::Find(page, "AchievementRow");
    if (!list || !content || !row) return nullptr;
    // The list scrolls up and down; a sideways drag still turns the menu's page.
    if (auto* scroll = list->gameObject()->GetComponent<engine::ScrollRect>(); scroll && shell.swipe) {
        scroll->SetParentScroll(shell.swipe->gameObject()->GetComponent<engine::ScrollRect>());
        scroll->SetHandOff(shell.swipe);
    }
    auto* view = list->gameObject()->AddComponent<AchievementPage>();
    view->m_Controller = achievements;
    view->m_TargetEffect = engine::Ref<TargetEffect>(shell.reward);
    view->m_AchievementTemplate = engine::Ref<engine::GameObject>(row->gameObject());
    view->m_AchievementParent = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(content));
    // Comes after the fields are set: Init makes no rows without the template and the parent.
    view->Init();
    return view;
}

} // namespace

// Gives a screen even when the menu, the popup stack or a template is absent; the half that
// depends on it is then left unbound.
MissionsScreen* MissionsScreen::Build(engine::Transform* root, const ShellParts& shell,
                                      PersonalEventController* personal, AchievementController* achievements) {
    auto* screen = engine::GameObject::Create("MissionsScreen", root)->AddComponent<MissionsScreen>();
    screen->m_PersonalEvent = personal;
    screen->m_Achievements = achievements;
    engine::Transform* tab = shell.menu ? Layouts::Find(shell.menu->transform(), TAB_CONTENT) : nullptr;
    if (engine::GameObject* page = tab ? Layouts::Build(PAGE, tab) : nullptr) {
        BindIcon(screen, Layouts::Find(page->transform(), "WeeklyIcon"));
        screen->m_Page = engine::Ref<AchievementPage>(BindPage(page->transform(), shell, achievements));
        screen->m_Heading = engine::Ref<engine::RectTransform>(
            dynamic_cast<engine::RectTransform*>(Layouts::Find(page->transform(), "Heading")));
        screen->m_List = engine::Ref<engine::RectTransform>(
            dynamic_cast<engine::RectTransform*>(Layouts::Find(page->transform(), "Achievements")));
    }
    if (engine::GameObject* panel = shell.popups ? Layouts::Build(PANEL, shell.popups->transform()) : nullptr) {
        auto* ui = panel->AddComponent<PersonalEventPanelUI>();
        ui->m_Controller = personal;
        ui->m_TargetEffect = engine::Ref<TargetEffect>(shell.reward);
        // Binding the parts now, before the panel is first opened, lets the one-second event set
        // its clock and time text from the start.
        ui->Init();
        screen->m_PanelUI = engine::Ref<PersonalEventPanelUI>(ui);
    }
    // Places the icon, heading and list at once instead of waiting for the first Update.
    screen->DrawIcon();
    return screen;
}

void MissionsScreen::OpenPanel() {
    if (auto* hub = engine::World::Current().FindObjectOfType<ServicesManager>()) hub->PushEvent("click_weekly_event", 1.0f);
    if (m_PanelUI) m_PanelUI->Show();
}

// `shown` also serves as the index into HEADING_Y and LIST_TOP: false picks the first value, true
// the second.
void MissionsScreen::DrawIcon() {
    if (!m_PersonalEvent) return;
    const bool shown = m_PersonalEvent->IsIconShown();
    if (m_IconWeekly) m_IconWeekly->gameObject()->SetActive(shown);
    if (m_Heading) m_Heading->SetAnchoredPosition({0, HEADING_Y[shown]});
    if (m_List) {
        // For a list stretched over the page with its pivot in the middle, a height change of -370
        // with a shift of -185 lowers the top edge by 370 and leaves the bottom edge where it was.
        m_List->SetSizeDelta({0, LIST_TOP[shown]});
        m_List->SetAnchoredPosition({0, LIST_TOP[shown] / 2});
    }
    if (m_IconCountDown) m_IconCountDown->SetText(m_PersonalEvent->IconCountDown());
    if (m_Noti) m_Noti->SetActive(m_PersonalEvent->IsNoti());
}

void MissionsScreen::Update() { DrawIcon(); }

void MissionsScreen::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    PersonalEventPanelUI* panel = m_PanelUI.Get();
    switch (gameEvent) {
    case GameEvent::ONE_SEC:
        // Not tied to the panel being shown, so a panel that opens already has a current time.
        if (panel && m_PersonalEvent) panel->SetTimeLeft(m_PersonalEvent->IconCountDown());
        if (panel) panel->TweenTick();
        break;
    case GameEvent::HIDE_REWARD_EFFECT:
        // A hidden panel needs no rise, since Show reloads it and sets the bar straight to the
        // current share.
        if (panel && panel->IsShown()) panel->UpdateTargetProgress();
        break;
    case GameEvent::NEW_WEEK:
    case GameEvent::OLD_WEEK:
    case GameEvent::SYNC_CLOUD:
        // A new set loaded while the panel is open: its rows and gifts are bound again.
        if (panel && panel->IsShown()) panel->ReloadUI();
        break;
    case GameEvent::CLICK_TAB_MISSION:
        // Redraws when the tab is clicked, whether or not the controller's redraw counter has
        // moved.
        if (m_Page) m_Page->ReloadAchievementDatas();
        break;
    default: break;
    }
}

} // namespace Nalvo2
