// Every screen layout reads without a fault, names only game events on its buttons, and keeps
// the children where its controller finds them by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/recipes/ObjectTemplate.h"
#include "screens/look/Layouts.h"
#include "screens/look/Look.h"

#include <nlohmann/json.hpp>

namespace {

// The paths that the first test walks through. A layout not listed here gets no check of its
// button actions, so a new one has to be added by hand.
const char* const LAYOUTS[] = {"Templates/Screens/Menu",
                               "Templates/Screens/InGame",
                               "Templates/Screens/Popups/Pause",
                               "Templates/Screens/Popups/Settings",
                               "Templates/Screens/Popups/Logout",
                               "Templates/Screens/Popups/Disconnected",
                               "Templates/Screens/Popups/HowToPlay",
                               "Templates/Screens/Popups/Reward",
                               "Templates/Screens/Popups/Toast",
                               "Templates/Screens/AimArrow",
                               "Templates/Screens/AimHand",
                               "Templates/Screens/AddBallText",
                               "Templates/Screens/RewardEffect",
                               "Templates/Screens/Popups/ClassicResult",
                               "Templates/Screens/Popups/OneHundredResult",
                               "Templates/Screens/Popups/RapidResult"};

// Reports each problem as a non-fatal failure and returns what was loaded, so callers still have
// to assert that it isn't null.
std::shared_ptr<const engine::ObjectTemplate> Load(const std::string& path) {
    engine::Problems problems;
    auto tmpl = Nalvo2::Layouts::Load(path, problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    return tmpl;
}

// The child at a path of indices, or null.
const engine::ObjectTemplate* At(const engine::ObjectTemplate& root, std::initializer_list<size_t> path) {
    // Starts from a reference, so the root is never null and an empty path returns the root. The
    // result points into the template, which must outlive it.
    const engine::ObjectTemplate* t = &root;
    for (size_t i : path) {
        t = t->Child(i);
        if (!t) return nullptr;
    }
    return t;
}

// Visits a node before its children and the children in order, so actions come out in layout
// order; the tab test relies on that. Buttons with an empty action are left out.
void CollectActions(const engine::ObjectTemplate& t, std::vector<std::string>& out) {
    if (t.button && !t.button->action.empty()) out.push_back(t.button->action);
    for (const auto& c : t.children) CollectActions(c, out);
}

// Counts buttons through the whole subtree, including those with no action, which CollectActions
// skips.
int CountButtons(const engine::ObjectTemplate& t) {
    int n = t.button ? 1 : 0;
    for (const auto& c : t.children) n += CountButtons(c);
    return n;
}

TEST(LayoutContracts, EveryLayoutReadsAndItsButtonsNameGameEvents) {
    for (const char* path : LAYOUTS) {
        auto tmpl = Load(path);
        // A fatal failure here ends the loop, so layouts after the first one that can't be loaded
        // aren't checked in that run.
        ASSERT_NE(tmpl, nullptr) << path;
        std::vector<std::string> actions;
        CollectActions(*tmpl, actions);
        for (const std::string& a : actions)
            EXPECT_TRUE(Nalvo2::GameEventFromName(a).has_value()) << path << ": " << a;
    }
}

TEST(LayoutContracts, TheTabBarKeepsItsPartsWhereTheScreenControllerLooks) {
    auto menu = Load("Templates/Screens/Menu");
    ASSERT_NE(menu, nullptr);
    const engine::ObjectTemplate* bar = At(*menu, {3});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->name, "TabBar");
    ASSERT_NE(bar->Child(2), nullptr);
    // Five tabs have four gaps between them, hence four lines.
    EXPECT_EQ(bar->Child(2)->children.size(), 4u) << "child 2: the separator lines";
    ASSERT_NE(bar->Child(3), nullptr);
    EXPECT_EQ(CountButtons(*bar->Child(3)), 5) << "child 3: the five small tabs";
    const char* const tabEvents[] = {"CLICK_TAB_SHOP", "CLICK_TAB_MISSION", "CLICK_TAB_LEVEL", "CLICK_TAB_CHALLENGE",
                                     "CLICK_TAB_LB"};
    std::vector<std::string> actions;
    CollectActions(*bar->Child(3), actions);
    // Together with the button count above, five actions mean that each of the five tabs has one.
    // The size must hold before the loop indexes the list.
    ASSERT_EQ(actions.size(), 5u);
    // Compares position by position, so two tabs with swapped events fail even though all five
    // names are present.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(actions[i], tabEvents[i]);

    const engine::ObjectTemplate* bigTabRect = At(*bar, {1});
    ASSERT_NE(bigTabRect, nullptr);
    EXPECT_EQ(bigTabRect->Child(0)->name, "LeftCap");
    EXPECT_EQ(bigTabRect->Child(1)->name, "RightCap");
    const engine::ObjectTemplate* bigTab = bigTabRect->Child(3);
    ASSERT_NE(bigTab, nullptr);
    EXPECT_EQ(bigTab->name, "BigTab");
    ASSERT_NE(At(*bigTab, {0, 0}), nullptr);
    // One icon for each of the five tabs, so adding a tab means adding an icon here as well as a
    // small tab, a page and a line.
    EXPECT_EQ(At(*bigTab, {0, 0})->children.size(), 5u) << "child 0's child 0: an icon per tab";
    EXPECT_EQ(At(*bigTab, {0, 1})->name, "Dot") << "child 0's child 1: the notice dot";
    ASSERT_NE(At(*bigTab, {1}), nullptr);
    EXPECT_TRUE(At(*bigTab, {1})->text.has_value()) << "child 1: the caption";
}

TEST(LayoutContracts, TheStripHoldsFivePagesThenFourLines) {
    auto menu = Load("Templates/Screens/Menu");
    ASSERT_NE(menu, nullptr);
    // The strip is child 0 of the scroll at menu child 1, whose horizontal flag is checked at the
    // end.
    const engine::ObjectTemplate* strip = At(*menu, {1, 0});
    ASSERT_NE(strip, nullptr);
    // Five pages and four lines. The exact count is asserted first because the loops below read
    // children 0 to 8 without a null check.
    ASSERT_EQ(strip->children.size(), 9u);
    const char* const pages[] = {"Shop", "Missions", "Levels", "Modes", "Leaderboards"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(strip->Child(i)->name, pages[i]);
    for (size_t i = 5; i < 9; ++i) EXPECT_EQ(strip->Child(i)->name.rfind("Line", 0), 0u);
    ASSERT_TRUE(At(*menu, {1})->scroll.has_value());
    EXPECT_TRUE(At(*menu, {1})->scroll->horizontal);
}

TEST(LayoutContracts, ThePausePopupsRemoveAdsButtonIsChildSevenOfItsChildOne) {
    auto pause = Load("Templates/Screens/Popups/Pause");
    ASSERT_NE(pause, nullptr);
    // The indices start at the popup's root: its child 1, then child 7 of that. Adding a button
    // before RemoveAds in the layout moves it off this path.
    const engine::ObjectTemplate* removeAds = At(*pause, {1, 7});
    ASSERT_NE(removeAds, nullptr);
    EXPECT_EQ(removeAds->name, "RemoveAds");
    ASSERT_TRUE(removeAds->button.has_value());
    EXPECT_EQ(removeAds->button->action, "IAP_NOADS_CLICK");
}

TEST(LayoutContracts, TheRewardEffectKeepsItsAmountAsTheSecondChildOfItsChildOne) {
    auto effect = Load("Templates/Screens/RewardEffect");
    ASSERT_NE(effect, nullptr);
    const engine::ObjectTemplate* amount = At(*effect, {1, 1});
    ASSERT_NE(amount, nullptr);
    EXPECT_TRUE(amount->text.has_value());
}

TEST(LayoutContracts, TheAimArrowHoldsItsOffAndOnTargetLooksAsChildrenZeroAndOne) {
    auto arrow = Load("Templates/Screens/AimArrow");
    ASSERT_NE(arrow, nullptr);
    // Exactly two children, so another look can't be added without this contract being revisited.
    ASSERT_EQ(arrow->children.size(), 2u);
    EXPECT_EQ(arrow->Child(0)->name, "Off");
    EXPECT_EQ(arrow->Child(1)->name, "On");
}

TEST(LayoutContracts, TheLookResolvesReferencesAndReportsUnknownOnes) {
    engine::Problems problems;
    // One object covers four cases: a reference as a plain value, a base to merge in, a nested
    // object that overrides part of that base, and an unknown name.
    const nlohmann::json resolved =
        Nalvo2::Look::Resolve(nlohmann::json::parse(R"({"color": "@Green", "base": "@HeadingText",
                                                        "text": {"text": "Hi"}, "x": "@NoSuchEntry"})"),
                              problems);
    EXPECT_EQ(resolved["color"], "#4CD964");
    EXPECT_EQ(resolved["text"]["text"], "Hi");
    // The merge goes into nested objects: the object's own text key is kept, and fontSize, which
    // it doesn't set, comes from the base's text. Replacing the whole nested object would lose the
    // size.
    EXPECT_EQ(resolved["text"]["fontSize"], 48) << "the base's keys stay under the object's own";
    // Exactly one problem means the two known references resolved quietly and only the unknown one
    // was reported, by name.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("NoSuchEntry"), std::string::npos);
}

} // namespace
