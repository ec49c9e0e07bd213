// The older tab bar: slots from the bar's width and its small tabs, the caption per tab, the
// spacer in the row, and a bar too short for tab 4.
#include <gtest/gtest.h>

#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/TabController.h"

namespace {

// The downcast holds because the object is created with a RectTransform as its transform.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
    auto* rt = static_cast<engine::RectTransform*>(
        engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent)->transform());
    rt->SetSizeDelta(size);
    return rt;
}

struct TabControllerTest : ::testing::Test {
    // The runtime is global state, so it is reset on both sides of a test and nothing built by one
    // is left for the next.
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // A bar 1200 x 200 with `tabs` small tabs and a spacer in its row.
    Nalvo2::TabController* Build(int tabs) {
        engine::GameObject* root = engine::GameObject::Create("EventController");
        bus = root->AddComponent<Nalvo2::EventController>();
        engine::RectTransform* bar = Rect("Bar", nullptr, {1200, 200});
        engine::RectTransform* row = Rect("Small", bar, {1200, 200});
        engine::RectTransform* selected = Rect("Selected", bar, {100, 100});
        Rect("Caption", selected, {100, 50})->gameObject()->AddComponent<engine::Text>();
        // The spacer joins the same row but gets no Button. Build(6) is expected to give m_TabNum
        // 6 although the row then has seven children, so the spacer must not count as a tab.
        for (int i = 0; i < tabs; ++i) Rect("Tab", row, {100, 200})->gameObject()->AddComponent<engine::Button>();
        spacer = Rect("Space", row, {100, 200});
        auto* tabsController = engine::GameObject::Create("TabController", root->transform())->AddComponent<Nalvo2::TabController>();
        tabsController->m_Tab = engine::Ref<engine::RectTransform>(bar);
        tabsController->m_SpaceTab = engine::Ref<engine::RectTransform>(spacer);
        // Both references are set before this first frame. The tests read m_TabNum and m_BigTabPos
        // right after Build without stepping again, so the controller's set-up has to be finished
        // here.
        engine::Runtime::Step(1.0 / 60.0);
        return tabsController;
    }

    // Neither pointer owns its object. Build fills both, so a test calls it before raising an
    // event or reading the spacer.
    Nalvo2::EventController* bus = nullptr;
    engine::RectTransform* spacer = nullptr;
};

TEST_F(TabControllerTest, EachTabEventPutsTheSelectedTabInItsSlotWithItsCaption) {
    Nalvo2::TabController* tabs = Build(6);
    ASSERT_EQ(tabs->m_TabNum, 6);
    ASSERT_EQ(tabs->m_BigTabPos.size(), 5u);
    // Six tabs across 1200 give a unit of 200. The selected tab spans two units, which leaves N -
    // 1 = 5 places for it.
    EXPECT_FLOAT_EQ(tabs->m_BigTab->sizeDelta().x, 400.0f) << "2W / N";
    EXPECT_EQ(tabs->m_BigTabTxt->text(), "Level") << "tab 2 at start";
    const struct {
        Nalvo2::GameEvent event;
        int tab;
        const char* caption;
    } cases[] = {{Nalvo2::GameEvent::CLICK_TAB_SHOP, 0, "Shop"},
                 {Nalvo2::GameEvent::CLICK_TAB_MISSION, 1, "100"},
                 {Nalvo2::GameEvent::CLICK_TAB_LEVEL, 2, "Level"},
                 {Nalvo2::GameEvent::CLICK_TAB_CHALLENGE, 3, "Classic"},
                 {Nalvo2::GameEvent::CLICK_TAB_BALL, 4, "Ball"}};
    for (const auto& c : cases) {
        bus->RaiseEvent(c.event);
        // Slot centres count from the middle of the bar: tab 0 sits at 200 - 600 = -400, tab 2 at
        // 0 and tab 4 at 400.
        EXPECT_FLOAT_EQ(tabs->m_BigTab->anchoredPosition().x, 200.0f * static_cast<float>(c.tab + 1) - 600.0f);
        EXPECT_EQ(tabs->m_BigTabTxt->text(), c.caption);
        // With tab 3 selected, the spacer has three small tabs before it in the row.
        EXPECT_EQ(spacer->GetSiblingIndex(), c.tab);
    }
}

TEST_F(TabControllerTest, ABarOfFiveTabsHasNoSlotForTabFourAndKeepsItsPlace) {
    Nalvo2::TabController* tabs = Build(5);
    ASSERT_EQ(tabs->m_BigTabPos.size(), 4u);
    // Four slots have the indices 0 to 3, so this event takes the last one and gives a known place
    // to compare with.
    bus->RaiseEvent(Nalvo2::GameEvent::CLICK_TAB_CHALLENGE);
    const float at = tabs->m_BigTab->anchoredPosition().x;
    // Index 4 lies past the end of m_BigTabPos: the position has to stay, while the caption still
    // changes.
    bus->RaiseEvent(Nalvo2::GameEvent::CLICK_TAB_BALL);
    EXPECT_FLOAT_EQ(tabs->m_BigTab->anchoredPosition().x, at);
    EXPECT_EQ(tabs->m_BigTabTxt->text(), "Ball");
}

} // namespace
