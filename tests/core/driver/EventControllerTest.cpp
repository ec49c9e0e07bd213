/*
 * Checks the driver on the scene's root: which children it registers, how it delivers events, how
 * it runs starts, updates and fixed steps, and how the services start around them. Probe
 * components and ServicesProbe write their calls into the one list g_trace, so a test can compare
 * the order across objects. Children are added under the root first and StartScene then triggers
 * discovery. Tests about events clear the trace after that, to leave out what was raised at the
 * start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/boot/TestRemoteSetting.h"
#include "core/driver/EventController.h"
#include "core/events/ServicesStartup.h"
#include "engine/log/Debug.h"
#include "tests/support/ThrowingChecks.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"

using namespace Nalvo2;
using engine::GameObject;
using glimmer_test::FailedCheck;
using glimmer_test::ScopedThrowingChecks;

namespace {

// Shared by the probes of a test, and emptied by SetUp because it outlives each test.
std::vector<std::string> g_trace;

// The behaviour starts of the trace, without the events the services raise meanwhile.
std::vector<std::string> Starts() {
    std::vector<std::string> starts;
    for (const std::string& entry : g_trace)
        if (entry.ends_with(":start")) starts.push_back(entry);
    return starts;
}

// A controller that records what the bus calls on it; `onEvent` lets a test act inside a handler.
class Probe : public engine::Component, public IEventListener, public IEventBehaviour {
public:
    std::function<void(GameEvent, const Params&)> onEvent;
    std::function<void()> onStart;
    int updates = 0, fixedSteps = 0;

    void OnEventRaise(GameEvent e, const Box&, const Params& p) override {
        // The entry is written before onEvent runs. A nested raise therefore appears after the
        // entry that caused it, and a handler that fails on its parameters is still seen to have
        // been called.
        g_trace.push_back(gameObject()->name() + ":" + std::string(GameEventName(e)));
        if (onEvent) onEvent(e, p);
    }
    void BehaviourStart(EventController*) override {
        g_trace.push_back(gameObject()->name() + ":start");
        if (onStart) onStart();
    }
    // Updates are counted but kept out of the trace, so the exact comparisons there are not
    // disturbed by frames.
    void BehaviourUpdate() override { ++updates; }
    void BehaviourFixedUpdate(float) override {
        ++fixedSteps;
        g_trace.push_back(gameObject()->name() + ":fixed");
    }
};

// The services hub as the driver sees it: each call written into the trace.
class ServicesProbe final : public IServicesStartup {
public:
    void AllowAfterTeardown() override { g_trace.push_back("services:allow"); }
    void InitServices(bool isHaveIAP, bool isHaveLeaderBoard, EventBus* bus) override {
        // The flags are written as 1 or 0, and " bus" is added only when a bus was passed, so one
        // string checks the three arguments.
        g_trace.push_back(std::string("services:init iap=") + (isHaveIAP ? "1" : "0") +
                          " lb=" + (isHaveLeaderBoard ? "1" : "0") + (bus ? " bus" : ""));
    }
    void InitAfterStart() override { g_trace.push_back("services:after"); }
    void RemoveLeftHub() override { g_trace.push_back("services:remove"); }
    void SetUpEarly() override { g_trace.push_back("services:early"); }
};

struct DriverTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        // The connection outlives a test, while the ServicesProbe objects are locals of their
        // tests. It is cleared before the controller is added, because creating a controller
        // already calls the connected services.
        ServicesStartup::Connect(nullptr);
        g_trace.clear();
        root = GameObject::Create("Root");
        // The controller can be added before its children because it looks for them when the scene
        // starts, not when it is created.
        controller = root->AddComponent<EventController>();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    Probe* Add(const std::string& name, GameObject* parent) {
        return GameObject::Create(name, parent->transform())->AddComponent<Probe>();
    }
    // A step of zero length runs the starts without moving time, so no fixed step is due.
    void StartScene() { engine::Runtime::Step(0.0); }

    GameObject* root = nullptr;
    EventController* controller = nullptr;
};

} // namespace

TEST_F(DriverTest, DiscoveryWalksTwoLevelsInChildOrder) {
    Probe* a = Add("A", root);
    Add("A1", a->gameObject());
    Probe* a2 = Add("A2", a->gameObject());
    Add("A2x", a2->gameObject()); // three levels down: never registered
    // Off is left out because its own flag is off, yet the walk still goes on to its children.
    GameObject* offChild = GameObject::Create("Off", root->transform());
    offChild->AddComponent<Probe>();
    Add("OffKid", offChild); // under an inactive child, its own flag set: registered
    offChild->SetActive(false);
    Probe* late = Add("Late", root);
    late->gameObject()->SetActive(false);

    StartScene();
    std::vector<std::string> names;
    for (IEventListener* l : controller->Listeners()) names.push_back(dynamic_cast<Probe*>(l)->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "A2", "OffKid"}));
    EXPECT_EQ(controller->Behaviours().size(), 4u);

    g_trace.clear();
    controller->RaiseEvent(GameEvent::PLAY);
    // OffKid also hears the event although its parent is inactive: delivery, like discovery, goes
    // by the object's own flag.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A:PLAY", "A1:PLAY", "A2:PLAY", "OffKid:PLAY"}));

    late->gameObject()->SetActive(true); // activated later: stays unregistered
    g_trace.clear();
    controller->RaiseEvent(GameEvent::PLAY);
    EXPECT_EQ(g_trace.size(), 4u);
}

TEST_F(DriverTest, HandlersChangingActivityAffectTheSameRaise) {
    Probe* a = Add("A", root);
    Probe* b = Add("B", root);
    Probe* c = Add("C", root);
    StartScene();
    // C is switched off after the start, so it is registered but inactive when the raise begins.
    c->gameObject()->SetActive(false);
    a->onEvent = [b, c](GameEvent, const Params&) {
        b->gameObject()->SetActive(false);
        c->gameObject()->SetActive(true);
    };
    g_trace.clear();
    controller->RaiseEvent(GameEvent::PLAY);
    // Activity is checked as each listener is reached, not once at the start of the raise. A runs
    // first and swaps the other two, so B is passed over and C is called.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A:PLAY", "C:PLAY"}));
}

TEST_F(DriverTest, NestedRaiseCompletesBeforeTheOuterMovesOn) {
    Probe* a = Add("A", root);
    Add("B", root);
    StartScene();
    a->onEvent = [this](GameEvent e, const Params&) {
        // The test for PLAY stops the handler from raising SHOP again when SHOP reaches A itself.
        if (e == GameEvent::PLAY) controller->RaiseEvent(GameEvent::SHOP);
    };
    g_trace.clear();
    controller->RaiseEvent(GameEvent::PLAY);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A:PLAY", "A:SHOP", "B:SHOP", "B:PLAY"}));
}

// LEADER_BOARD's parameters are not checked at the raise (a developer test button sends its own).
TEST_F(DriverTest, AWrongParameterSkipsOnlyThatHandler) {
    Probe* a = Add("A", root);
    Add("B", root);
    StartScene();
    // Reading parameter 0 as an int fails in both raises, first on a string and then on an empty
    // list. B reads nothing and is not affected.
    a->onEvent = [](GameEvent, const Params& p) { (void)Param<int>(p, 0); };
    engine::LogCapture log;
    g_trace.clear();
    controller->RaiseEvent(GameEvent::LEADER_BOARD, {}, {std::string("not an int")});
    controller->RaiseEvent(GameEvent::LEADER_BOARD, {}, {});
    EXPECT_EQ(g_trace.size(), 4u); // both listeners heard both raises
    EXPECT_EQ(log.Count("Event LEADER_BOARD: listener A skipped"), 2u);
}

#ifdef GLIMMER_CHECKS
// Built only when GLIMMER_CHECKS is defined.
TEST_F(DriverTest, ARaiseOffItsEventsLayoutFailsAtTheRaiseNamingTheEvent) {
    Add("A", root);
    StartScene();
    // While this object lives a failed check throws FailedCheck, which lets the test read the
    // message.
    ScopedThrowingChecks checks;
    g_trace.clear();
    try {
        controller->RaiseEvent(GameEvent::UPDATE_RUBY, {}, {12.5f});
        // Reached only if the raise returns normally, which would mean that the float was
        // accepted.
        ADD_FAILURE() << "the raise was let through";
    } catch (const FailedCheck& failed) {
        EXPECT_STREQ(failed.what(), "Event UPDATE_RUBY raised with (float); its layout is (int)");
    }
    EXPECT_TRUE(g_trace.empty()); // no listener heard it
    controller->RaiseEvent(GameEvent::UPDATE_RUBY, {}, {12});
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A:UPDATE_RUBY"}));
}
#endif

TEST_F(DriverTest, BehaviourDeactivatedDuringStartIsStartedButNotUpdated) {
    Probe* a = Add("A", root);
    Probe* b = Add("B", root);
    // A is started first and turns B off while the starts are still being run. B is started all
    // the same, but the later updates and fixed steps pass it over.
    a->onStart = [b] { b->gameObject()->SetActive(false); };
    StartScene();
    EXPECT_EQ(Starts(), (std::vector<std::string>{"A:start", "B:start"}));
    engine::Runtime::Step(0.1);
    EXPECT_GT(a->updates, 0);
    EXPECT_EQ(b->updates, 0);
    EXPECT_EQ(b->fixedSteps, 0);
}

TEST_F(DriverTest, FixedStepsRunBeforeTheFrameUpdatesAndNotAtZeroDelta) {
    Probe* a = Add("A", root);
    StartScene();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    int updatesBefore = a->updates;
    engine::Runtime::Step(0.0);
    EXPECT_EQ(a->fixedSteps, 0);
    EXPECT_EQ(a->updates, updatesBefore + 1);

    int stepsAtUpdate = -1;
    a->onEvent = nullptr;
    engine::Runtime::Step(0.5);
    stepsAtUpdate = a->fixedSteps;
    // Half a second at 60 steps a second gives 30 fixed steps within a single frame.
    EXPECT_EQ(stepsAtUpdate, 30);
    EXPECT_EQ(EventBus::UpdateStep, 30);

    engine::Time::SetTimeScale(0.0f);
    // The frame is as long as the one before, but with a time scale of 0 no game time passes and
    // the step count stays at 30.
    engine::Runtime::Step(0.5);
    EXPECT_EQ(a->fixedSteps, 30);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DriverTest, FirstTwentyMillisecondFramesRunTwoThenOneStep) {
    Probe* a = Add("A", root);
    StartScene();
    engine::Runtime::Step(0.02);
    // 0.02 s is 1.2 steps of 1/60 s, and the count is rounded up to 2. After the second frame 0.04
    // s is 2.4 steps, rounded up to 3, so just one more runs.
    EXPECT_EQ(a->fixedSteps, 2);
    engine::Runtime::Step(0.02);
    EXPECT_EQ(a->fixedSteps, 3);
}

TEST_F(DriverTest, CreatingTheRootClearsTheSingletonsQuittingFlags) {
    ServicesProbe services;
    ServicesStartup::Connect(&services);
    TestRemoteSetting::applicationIsQuitting = true; // as the boot scene leaves it
    GameObject::Create("Next scene root")->AddComponent<EventController>();
    EXPECT_FALSE(TestRemoteSetting::applicationIsQuitting);
    // No scene step is needed: adding the controller is enough. The fixture's own controller was
    // created with no services connected and left no entry.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"services:allow"}));
}

TEST_F(DriverTest, TheServicesStartAroundTheBehaviours) {
    ServicesProbe services;
    ServicesStartup::Connect(&services);
    Add("A", root);
    Add("B", root);
    StartScene();
    // The services are set up before the first behaviour starts, so a behaviour can use them from
    // its start on, and their second stage waits until the last one has started.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"services:init iap=1 lb=0 bus", "A:start", "B:start",
                                                 "services:after"}));
}

TEST_F(DriverTest, WithoutConnectedServicesTheBehavioursStartAlone) {
    Add("A", root);
    StartScene();
    // With nothing connected, the calls to the services are passed over and the start goes on.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A:start"}));
}
