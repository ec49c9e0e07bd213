/*
 * Checks the two panels that list what a player receives: the pack panel with four counts and the
 * reward panel with one amount and one icon. Both find their texts by child position, so the
 * helpers build a panel in a fixed order and collect the texts by row. The tests then call Show
 * and Hide directly, without events or a controller.
 */
#include <gtest/gtest.h>

#include "core/effect_controller/EffectPack.h"
#include "core/effect_controller/EffectReward.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/ui/RectTransform.h"

using namespace Nalvo2;
using engine::GameObject;

namespace {

GameObject* UiObject(const std::string& name, engine::Transform* parent = nullptr) {
    return GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent);
}

// A panel whose children 1..rows are rows of an icon and a count text; child 0 is its frame.
GameObject* Panel(int rows, std::vector<engine::Text*>& texts) {
    GameObject* panel = UiObject("Panel");
    // The frame has to be created first: it takes child 0 and pushes the rows to 1 and up, where
    // the panels look for them.
    UiObject("Frame", panel->transform());
    for (int i = 0; i < rows; ++i) {
        GameObject* row = UiObject("Row", panel->transform());
        UiObject("Icon", row->transform());
        // The count is the row's second child, after the icon. Texts are appended in row order, so
        // texts[0] belongs to child 1 of the panel.
        texts.push_back(UiObject("Count", row->transform())->AddComponent<engine::Text>());
    }
    return panel;
}

struct PanelsTest : ::testing::Test {
    // The world is shared between tests, so it is emptied on both sides. The pointers in texts are
    // not valid after the reset.
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
    std::vector<engine::Text*> texts;
};

} // namespace

TEST_F(PanelsTest, APackListsEachCountOnItsRow) {
    GameObject* panel = Panel(4, texts);
    auto* pack = panel->AddComponent<EffectPack>();
    pack->Init();
    panel->SetActive(false);
    // The last four numbers go to the rows in order. A count of zero is still written out, as "X
    // 0", and its row is not skipped.
    pack->Show(IapItem{"pack", "Pack", 1.99f, 1200, 3, 0, 5});
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(texts[0]->text(), "X 1200");
    EXPECT_EQ(texts[1]->text(), "X 3");
    EXPECT_EQ(texts[2]->text(), "X 0");
    EXPECT_EQ(texts[3]->text(), "X 5");
    pack->Hide();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PanelsTest, APackWithMissingRowsLogsThemAndFillsTheRest) {
    GameObject* panel = Panel(2, texts);
    auto* pack = panel->AddComponent<EffectPack>();
    engine::LogCapture log;
    pack->Init();
    // Four rows are expected and two exist, so Init logs one line for each missing row, before
    // anything is shown.
    EXPECT_EQ(log.Count("has no count text"), 2u);
    // The counts 2 and 3 have no row to go to and are dropped without disturbing the first two.
    pack->Show(IapItem{"pack", "Pack", 0.99f, 7, 1, 2, 3});
    EXPECT_EQ(texts[0]->text(), "X 7");
    EXPECT_EQ(texts[1]->text(), "X 1");
}

TEST_F(PanelsTest, ARewardShowsOnlyTheIconOfItsType) {
    GameObject* panel = Panel(1, texts);
    auto* reward = panel->AddComponent<EffectReward>();
    // The icons are added after the row, so the row with the amount text stays child 1.
    GameObject* ruby = UiObject("Ruby", panel->transform());
    GameObject* lightning = UiObject("Lightning", panel->transform());
    GameObject* addBall = UiObject("AddBall", panel->transform());
    GameObject* undo = UiObject("Undo", panel->transform());
    reward->m_Ruby = ruby;
    reward->m_Lightning = lightning;
    reward->m_AddBall = addBall;
    reward->m_Undo = undo;
    struct Case {
        RewardType type;
        GameObject* shown;
    };
    // Lives and SpinTicket have no icon here. Their null matches none of the four, so all four
    // must be hidden.
    const Case cases[] = {{RewardType::Ruby, ruby},       {RewardType::Lightning, lightning},
                          {RewardType::Undo, undo},       {RewardType::AddBall, addBall},
                          {RewardType::Lives, nullptr},   {RewardType::SpinTicket, nullptr}};
    int amount = 10;
    for (const Case& c : cases) {
        reward->Hide();
        // The amount runs from 11 to 16, a new one for each case, so a text left over from the
        // previous case would fail.
        reward->Show(c.type, ++amount);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(texts[0]->text(), "X " + std::to_string(amount));
        for (GameObject* icon : {ruby, lightning, addBall, undo})
            EXPECT_EQ(icon->activeSelf(), icon == c.shown) << static_cast<int>(c.type) << " " << icon->name();
    }
    // The test never calls Init, so the flag shows that the panel has set itself up.
    EXPECT_TRUE(reward->m_IsInit);
}
