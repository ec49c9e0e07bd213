/*
 * Clicks buttons of the event button kinds and checks which event, parameters and sender reach a
 * listener through the event controller. The fixture builds a controller with a listener below it;
 * each test adds a button, runs the first frames to let it wire itself, then clicks and reads the
 * recorded events.
 */
#include <gtest/gtest.h>

#include "core/buttons/EventButton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/ui/Selectable.h"

using namespace Nalvo2;

namespace {
// Records events in order of arrival. The sender is kept only if it was boxed as a GameObject
// pointer, so otherwise lastSender stays as it was.
struct Heard : engine::Component, IEventListener {
    std::vector<std::pair<GameEvent, Params>> events;
    engine::GameObject* lastSender = nullptr;
    void OnEventRaise(GameEvent e, const Box& sender, const Params& p) override {
        events.push_back({e, p});
        if (auto* s = sender.TryGet<engine::GameObject*>()) lastSender = *s;
    }
};

struct EventButtonTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        root = engine::GameObject::Create("Root");
        controller = root->AddComponent<EventController>();
        heard = engine::GameObject::Create("ears", root->transform())->AddComponent<Heard>();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // The first frames, in which the services raise their start-up events: only what the
    // buttons raise afterwards is looked at.
    void StartScene() {
        engine::Runtime::Steps(3, 0.016);
        heard->events.clear();
    }

    template <class B>
    std::pair<B*, engine::Button*> MakeButton() {
        // The Button is added before the event component, so it is present whenever that component
        // looks for it.
        auto* object = engine::GameObject::Create("button", std::make_unique<engine::RectTransform>());
        auto* button = object->AddComponent<engine::Button>();
        return {object->AddComponent<B>(), button};
    }

    engine::GameObject* root = nullptr;
    EventController* controller = nullptr;
    Heard* heard = nullptr;
};
} // namespace

TEST_F(EventButtonTest, PlainButtonFindsTheControllerAndSendsItsObject) {
    // No controller is assigned, so the click reaching the listener shows that this kind finds one
    // by itself.
    auto [eventButton, button] = MakeButton<EventButtonIntParam>();
    eventButton->m_EventUI = GameEvent::CLICK_PLAY_LEVEL;
    eventButton->m_Param = 12;
    StartScene();
    button->Click();
    ASSERT_EQ(heard->events.size(), 1u);
    EXPECT_EQ(heard->events[0].first, GameEvent::CLICK_PLAY_LEVEL);
    EXPECT_EQ(Param<int>(heard->events[0].second, 0), 12);
    EXPECT_EQ(heard->lastSender, eventButton->gameObject());
}

// Unlike the plain kind, this one does not search for a controller. Assigning the controller and
// level after the start is enough for the second click, so both are read when the button is
// clicked.
TEST_F(EventButtonTest, LevelButtonWithoutControllerDoesNothing) {
    auto [eventButton, button] = MakeButton<EventButtonLevel>();
    StartScene();
    button->Click();
    EXPECT_TRUE(heard->events.empty());
    eventButton->m_EventControl = controller;
    eventButton->levelIndex = 4;
    button->Click();
    ASSERT_EQ(heard->events.size(), 1u);
    EXPECT_EQ(Param<int>(heard->events[0].second, 0), 4);
}

TEST_F(EventButtonTest, ParameterLayoutsOfTheOtherKinds) {
    auto [shop, shopButton] = MakeButton<EventButtonPopupShop>();
    shop->m_EventControl = controller;
    shop->m_EventUI = GameEvent::OPEN_POPUP_SHOP;
    shop->ObjRaise = PopupShopObjRaise::Continue;
    auto [multi, multiButton] = MakeButton<EventButtonMultiParam>();
    multi->m_EventControl = controller;
    StartScene();
    shopButton->Click();
    multiButton->Click();
    ASSERT_EQ(heard->events.size(), 2u);
    // The enum travels boxed as its own type, so a receiver must ask for that type and not for an
    // int.
    EXPECT_EQ(Param<PopupShopObjRaise>(heard->events[0].second, 0), PopupShopObjRaise::Continue);
    // The whole list is sent as one parameter: the outer size is 1, and its four values of mixed
    // types are unpacked from the inner vector.
    ASSERT_EQ(heard->events[1].second.size(), 1u);
    const auto& list = Param<std::vector<Box>>(heard->events[1].second, 0);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].As<std::string>(), "test param 1");
    EXPECT_EQ(list[3].As<int>(), 4);
}

TEST_F(EventButtonTest, WithoutAButtonComponentNothingIsWired) {
    auto* object = engine::GameObject::Create("plain");
    object->AddComponent<EventButton>();
    StartScene(); // no crash, nothing raised
    StartScene();
    EXPECT_TRUE(heard->events.empty());
}
