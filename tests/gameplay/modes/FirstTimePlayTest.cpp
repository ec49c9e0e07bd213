/*
 * Checks that a player who has not finished both tutorials is taken straight into a game, and that
 * one who has is not. A records component placed ahead of the first-play controller sets the
 * finished flags during the start. The first-play event must then be heard in the first frame, and
 * the game controller must answer it with a new game three frames later.
 */
#include <gtest/gtest.h>

#include "GameFlowScene.h"

using namespace Nalvo2;
using modes_test::FlowRecorder;

namespace {

// Placed before the first-play controller, it stands in for the loaded records: which
// tutorials the player has finished.
class TutorialRecords : public engine::Component, public IEventBehaviour {
public:
    void BehaviourStart(EventController*) override {
        if (tutorialDone) Systems::Tutorial->EndTutorial();
        if (handDone) Systems::Tutorial->SetDoneTutorialHand();
    }
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    bool tutorialDone = false, handDone = false;
};

struct FirstTimePlayTest : ::testing::Test {
    // The runtime is global, so its objects must not reach the next test.
    void TearDown() override { engine::Runtime::Reset(); }
};

} // namespace

TEST_F(FirstTimePlayTest, AFirstRunStartsALevelGameThreeFramesAfterTheSceneStart) {
    struct Case {
        bool tutorialDone, handDone, starts;
    };
    // One unfinished tutorial is enough for a first run; only the case with both done starts
    // nothing.
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "tutorial " << c.tutorialDone << " hand " << c.handDone);
        // TearDown() runs once after all four cases, so each case clears the runtime itself.
        engine::Runtime::Reset();
        auto* rootObj = engine::GameObject::Create("EventController");
        rootObj->AddComponent<EventController>();
        engine::Transform* root = rootObj->transform();
        auto* records = engine::GameObject::Create("Records", root)->AddComponent<TutorialRecords>();
        records->tutorialDone = c.tutorialDone;
        records->handDone = c.handDone;
        auto* game = engine::GameObject::Create("GameController", root)->AddComponent<GameController>();
        engine::GameObject::Create("FirstTimePlay", root)->AddComponent<FirstTimePlayController>();
        auto* recorder = engine::GameObject::Create("Recorder", root)->AddComponent<FlowRecorder>();
        game->m_Walls = engine::GameObject::Create("Walls");

        // This first step runs the starts, so the event is already recorded before time moves.
        engine::Runtime::Step(0.0);
        const long started = engine::Time::frameCount();
        const auto first = recorder->Of(GameEvent::FIRST_TIME_PLAY);
        ASSERT_EQ(first.size(), c.starts ? 1u : 0u);
        if (c.starts) {
            EXPECT_TRUE(first[0].emptyParams);
        }
        // Four frames go one past the expected third, so a second start right after it would be
        // counted too.
        for (int i = 0; i < 4; ++i) engine::Runtime::Step(modes_test::FRAME);
        const auto news = recorder->Of(GameEvent::TEST_START_NEW);
        ASSERT_EQ(news.size(), c.starts ? 1u : 0u);
        if (c.starts) {
            EXPECT_EQ(news[0].frame, started + 3);
            EXPECT_TRUE(game->IsPlaying());
            EXPECT_TRUE(game->m_Walls->activeSelf());
        }
    }
}
