/*
 * Drives the Firebase and Facebook set-up modules against stubbed SDKs and checks which callers of
 * Init are answered, when and with what result. The outcome of a start arrives through the shared
 * main-thread queue, so a test pumps it before looking at answers, where the fixture gathers texts
 * such as game:true in order of arrival. Stubs and queue are shared between tests, so the fixture
 * cleans up around each one.
 */
#include <gtest/gtest.h>

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "services/sdk/SdkStubs.h"
#include "services/setup/SetUpFacebookModule.h"
#include "services/setup/SetUpFirebaseModule.h"

using namespace Root;

namespace {

struct SetUpModules : ::testing::Test {
    void SetUp() override { SdkStubs::Reset(); }
    void TearDown() override {
        // Answer's callbacks hold a pointer to this fixture, so work still queued has to run
        // before the fixture is destroyed.
        engine::MainThreadQueue::Shared().Pump();
        SdkStubs::Reset();
    }
    static void Pump() {
        // Several rounds let work that queues further work finish too.
        for (int i = 0; i < 3; ++i) engine::MainThreadQueue::Shared().Pump();
    }
    std::vector<std::string> answers;
    ISetUpSdkService::Callback Answer(const std::string& who) {
        return [this, who](bool ready) { answers.push_back(who + (ready ? ":true" : ":false")); };
    }
};

} // namespace

TEST_F(SetUpModules, FirebaseAnswersTheLastCallerOfARunningCheck) {
    // The check stays open until CompleteCheck, so both Init calls below fall within one running
    // check.
    SdkStubs::Firebase().holdChecks = true;
    SetUpFirebaseModule firebase(SdkStubs::Firebase());
    firebase.Init(nullptr); // the boot scene's early start
    firebase.Init(Answer("game"));
    EXPECT_EQ(firebase.GetState(), SdkState::Initializing);
    SdkStubs::Firebase().CompleteCheck();
    Pump();
    EXPECT_EQ(answers, std::vector<std::string>{"game:true"});
    EXPECT_TRUE(firebase.IsReady());
    firebase.Init(Answer("later"));
    // Once the module is ready the answer comes inside Init, without a pump.
    EXPECT_EQ(answers.back(), "later:true");
    EXPECT_EQ(SdkStubs::Firebase().CallCount("CheckAndFixDependenciesAsync"), 1u);
}

TEST_F(SetUpModules, AFailedFirebaseCheckStaysFailed) {
    SdkStubs::Firebase().status = DependencyStatus::UnavailableUpdating;
    SetUpFirebaseModule firebase(SdkStubs::Firebase());
    engine::LogCapture log;
    firebase.Init(Answer("first"));
    Pump();
    firebase.Init(Answer("second"));
    EXPECT_EQ(answers, (std::vector<std::string>{"first:false", "second:false"}));
    EXPECT_EQ(firebase.GetState(), SdkState::FailInit);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableUpdating"));
    EXPECT_TRUE(log.Contains("Call Init Firebase but already fail initialized"));
}

TEST_F(SetUpModules, FacebookAnswersOnlyTheFirstCallerAndLater) {
    SetUpFacebookModule facebook(SdkStubs::Facebook());
    facebook.Init(Answer("first"));
    // Init while a start is running drops this callback; Firebase instead answers the newest
    // caller.
    facebook.Init(Answer("second"));
    EXPECT_TRUE(answers.empty());
    Pump();
    EXPECT_EQ(answers, std::vector<std::string>{"first:true"});
    EXPECT_EQ(SdkStubs::Facebook().CallCount("ActivateApp"), 1u);
}

TEST_F(SetUpModules, FacebookStartedElsewhereAnswersNextPumpAndAFailureMayRetry) {
    SdkStubs::Facebook().SetInitialized(true);
    SetUpFacebookModule ready(SdkStubs::Facebook());
    ready.Init(Answer("ready"));
    // The state changes at once, but the callback still waits for the pump, so a caller is not
    // called back from within its own Init.
    EXPECT_EQ(ready.GetState(), SdkState::Initialized);
    EXPECT_TRUE(answers.empty());
    Pump();
    EXPECT_EQ(answers, std::vector<std::string>{"ready:true"});

    SdkStubs::Reset();
    SdkStubs::Facebook().initSucceeds = false;
    SetUpFacebookModule failing(SdkStubs::Facebook());
    failing.Init(Answer("fail"));
    Pump();
    // A failure goes back to NotInit, not FailInit, which is what lets the next Init try again.
    EXPECT_EQ(failing.GetState(), SdkState::NotInit);
    SdkStubs::Facebook().initSucceeds = true;
    failing.Init(Answer("retry"));
    Pump();
    EXPECT_EQ(answers, (std::vector<std::string>{"ready:true", "fail:false", "retry:true"}));
}

TEST_F(SetUpModules, AnAnswerForAModuleThatIsGoneReachesNobody) {
    {
        SetUpFacebookModule facebook(SdkStubs::Facebook());
        facebook.Init(Answer("gone"));
    }
    // The module died with its answer pending; the pump must neither deliver it nor touch the
    // module.
    Pump();
    EXPECT_TRUE(answers.empty());
}
