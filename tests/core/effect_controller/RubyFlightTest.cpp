/*
 * Follows rubies from a starting point to the counter and checks the numbers shown on the way. The
 * balance in user already contains the amount when a flight begins, so the counter starts at
 * balance minus amount, rises by a share per landing and ends on the balance read at the last
 * landing. Fly raises the event and Watch steps frames while noting each change of the text. Pool
 * counts show how many rubies left and that they all came back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/render/TextMesh.h"
#include "tests/core/effect_controller/EffectScene.h"

using namespace Nalvo2;
using effects_test::FRAME;
using engine::GameObject;
using engine::Vector3;

namespace {

const Vector3 FROM{-2, -3, 0};

struct RubyFlightTest : effects_test::EffectScene {
    // The amount is not added to user here; a test sets the balance that already includes it.
    void Fly(int amount) { Raise(GameEvent::EFFECT_RUBY, counter, {FROM, amount}); }
    // Every value the counter shows, in order, over `seconds` of frames; `at` runs before each.
    std::vector<std::string> Watch(double seconds, const std::function<void(double)>& at = {}) {
        std::vector<std::string> shown;
        for (double t = 0; t < seconds; t += FRAME) {
            if (at) at(t);
            engine::Runtime::Step(FRAME);
            // Only changes are noted, so a value that stays for many frames appears once.
            if (shown.empty() || counterText->text() != shown.back()) shown.push_back(counterText->text());
        }
        return shown;
    }
};

} // namespace

TEST_F(RubyFlightTest, FiveRubiesFlyAsThreeAndTheLastShowsTheBalance) {
    Start();
    user.Ruby = 105; // the amount is already in
    Fly(5);
    // The start is 105 - 5 = 100. Three rubies carry 5 / 3 = 1 each, giving 101 and 102, and the
    // last one jumps to 105, taking up the remainder. The 4.5 s also cover the sparkles.
    const std::vector<std::string> shown = Watch(4.5);
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "101", "102", "105"}));
    EXPECT_EQ(Ready(config->RubyTemplate), 50); // three went out and all came back
    EXPECT_EQ(Out(config->EffectMergeRuby), 0);  // the sparkles, 2 s after each landing
    EXPECT_EQ(Out(config->AddRubyTextTemplate), 0);
    EXPECT_EQ(counter->transform()->localScale(), Vector3::one()); // the pulses end where they began
}

TEST_F(RubyFlightTest, TwoHundredFiftyRubiesFlyAsTenOfTwentyFiveAndTheLastShowsTheBalanceAsItIsThen) {
    Start();
    user.Ruby = 1250;
    Fly(250);
    engine::Runtime::Step(FRAME);
    EXPECT_EQ(Out(config->RubyTemplate), 10);
    const std::vector<std::string> shown = Watch(4.0, [&](double t) {
        // The window is one frame wide and falls in the middle of the flight. The later shares
        // must still count on from 1000, and just the last landing may pick up 1300.
        if (t > 0.5 && t < 0.5 + FRAME) user.Ruby = 1300; // another grant lands during the flight
    });
    std::vector<std::string> expected = {"1000"};
    // 250 rubies in ten flights make 25 each, so nine landings lead from 1025 to 1225.
    for (int i = 1; i <= 9; ++i) expected.push_back(std::to_string(1000 + 25 * i));
    expected.push_back("1300");
    EXPECT_EQ(shown, expected);
}

TEST_F(RubyFlightTest, WithoutAWalletTheCountRisesFromZeroToTheAmount) {
    effects->m_UserData = nullptr;
    Start();
    Fly(5);
    // With no balance to subtract from, the count starts at 0 and the last landing shows the
    // amount itself.
    EXPECT_EQ(Watch(4.5), (std::vector<std::string>{"0", "1", "2", "5"})); // the last keeps the amount, not 0
}

TEST_F(RubyFlightTest, TheAmountSetsHowManyRubiesFly) {
    Start();
    // The pairs sit on both sides of each limit: below 10 three rubies fly, from 10 to 99 seven,
    // from 100 on ten, however large the amount.
    const std::pair<int, int> cases[] = {{1, 3}, {9, 3}, {10, 7}, {99, 7}, {100, 10}, {5000, 10}};
    for (const auto& [amount, rubies] : cases) {
        user.Ruby = 10000;
        Fly(amount);
        engine::Runtime::Step(FRAME);
        EXPECT_EQ(Out(config->RubyTemplate), rubies) << amount;
        // All rubies must be back before the next case, or its count would include them.
        Frames(4.0);
        EXPECT_EQ(Out(config->RubyTemplate), 0) << amount;
    }
}

TEST_F(RubyFlightTest, TheFlightOpensTheGroupAndFloatsThePlusText) {
    Start();
    user.Ruby = 40;
    Fly(30);
    engine::Runtime::Step(FRAME);
    EXPECT_TRUE(group->activeSelf());
    ASSERT_EQ(Out(config->AddRubyTextTemplate), 1);
    GameObject* text = nullptr;
    // The copy in flight hangs under the group, which tells it apart from the template and from
    // the copies waiting in the pool.
    for (auto* mesh : engine::World::Current().FindObjectsOfType<engine::TextMesh>())
        if (mesh->gameObject()->transform()->parent() == group->transform()) text = mesh->gameObject();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<engine::TextMesh>()->text(), "+30");
    EXPECT_LT(text->GetComponent<engine::TextMesh>()->color().a, 0.2f); // fading in from nothing
    EXPECT_LT(text->transform()->localScale().x, 0.2f);
    Frames(0.5);
    EXPECT_NEAR(text->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(text->GetComponent<engine::TextMesh>()->color().a, 1.0f, 1e-4f);
    // Together with the frames before, a little over 2 s have passed, by which time the text has
    // gone back.
    Frames(1.55);
    EXPECT_EQ(Out(config->AddRubyTextTemplate), 0);
}

TEST_F(RubyFlightTest, ADelayHoldsTheWholeFlight) {
    Start();
    user.Ruby = 20;
    // The optional third value is the delay in seconds. At 0.4 s nothing may have begun, not even
    // the counter text; at 0.6 s the flight is out and the count stands at 20 - 20 = 0.
    Raise(GameEvent::EFFECT_RUBY, counter, {FROM, 20, 0.5f});
    Frames(0.4);
    EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(Out(config->RubyTemplate), 0);
    EXPECT_EQ(counterText->text(), "");
    Frames(0.2);
    EXPECT_TRUE(group->activeSelf());
    EXPECT_EQ(Out(config->RubyTemplate), 7);
    EXPECT_EQ(counterText->text(), "0");
}

TEST_F(RubyFlightTest, DestroyHidesTheGroupOnTheNextFrame) {
    Start();
    user.Ruby = 5;
    Fly(5);
    engine::Runtime::Step(FRAME);
    ASSERT_TRUE(group->activeSelf());
    Raise(GameEvent::DESTROY_EFFECT_RUBY);
    // The group stays open for the rest of the frame in which the event is raised.
    EXPECT_TRUE(group->activeSelf());
    engine::Runtime::Step(FRAME);
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(RubyFlightTest, ACounterWithoutItsTargetAndTextIsRefusedWithALogLine) {
    Start();
    engine::LogCapture log;
    Raise(GameEvent::EFFECT_RUBY, GameObject::Create("Bare"), {FROM, 5});
    // A null sender is refused in the same way as an object without the two children, so there are
    // two log lines, one for each.
    Raise(GameEvent::EFFECT_RUBY, Box(), {FROM, 5});
    engine::Runtime::Step(FRAME);
    EXPECT_EQ(log.Count("EFFECT_RUBY needs the ruby counter"), 2u);
    EXPECT_EQ(Out(config->RubyTemplate), 0);
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(RubyFlightTest, ACounterDestroyedDuringTheFlightStopsNothingElse) {
    Start();
    user.Ruby = 50;
    Fly(50);
    Frames(0.3);
    // By now the rubies have left the pool. They and their sparkles must still find their way back
    // although the counter they fly to is gone.
    engine::Destroy(counter);
    Frames(4.0);
    EXPECT_EQ(Out(config->RubyTemplate), 0);
    EXPECT_EQ(Out(config->EffectMergeRuby), 0);
}
