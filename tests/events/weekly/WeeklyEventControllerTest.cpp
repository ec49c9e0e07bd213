// The week clock in a scene against the stand-in server, its store a real SQLite file: the
// one-second tick, NEW_WEEK and OLD_WEEK across checks, restarts and error replies, the star
// tournament's reply turned into claim flags, and the weekly star baseline after a sign-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/driver/EventController.h"
#include "engine/clock/WallClock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/weekly/WeeklyEventController.h"
#include "events/weekly/WeeklyReceivers.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/clock/TimeServerModule.h"
#include "services/leaderboard/ILeaderBoardService.h"
#include "services/login/ILoginService.h"
#include "services/web/ServiceRequest.h"
#include "tests/support/FramesUntil.h"
#include "tests/support/StandIn.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;
using glimmer_test::FramesUntil;

namespace {

constexpr int64_t SUNDAY_2024_03_10_23H = 1710111600;
constexpr int64_t HOUR = 3600;

// Keeps its own copy of the parameters, so they can be read long after the raise is over.
struct Heard {
    GameEvent event;
    Params params;
};

// Keeps the events in the order they were raised, which the searches from the back depend on.
struct Recorder : engine::Component, IEventListener {
    void OnEventRaise(GameEvent e, const Box&, const Params& p) override { heard.push_back({e, p}); }
    int Count(GameEvent e) const {
        int n = 0;
        for (const Heard& h : heard) n += h.event == e;
        return n;
    }
    // The last raise of `e` for `tag` (untagged events: any).
    const Heard* Last(GameEvent e, std::optional<std::type_index> tag = std::nullopt) const {
        // The type is tested before the value is read, because untagged events may carry something
        // else first. The returned pointer goes into the vector, so use it before further frames
        // add events.
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->event == e && (!tag || (!it->params.empty() && it->params[0].Is<std::type_index>() &&
                                            it->params[0].As<std::type_index>() == *tag)))
                return &*it;
        return nullptr;
    }
    std::vector<Heard> heard;
};

// Records the overload that takes a table name; the others do nothing, and no callback is ever
// called.
struct Scores : Root::ILeaderBoardService {
    void ConnectService(Callback) override {}
    int GetPlayerScore(const std::string&, int d) const override { return d; }
    void SubmitPlayerScore(const std::string&, int, Callback) override {}
    void SubmitPlayerScore(const std::string& table, const std::string&, int value, Callback) override {
        submits.push_back(table + " " + std::to_string(value));
    }
    void SubmitPlayerScore(const std::string&, int, const std::string&, int, Callback) override {}
    std::vector<std::string> submits;
};

struct WeekClockScene : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        // The device clock is put years away from the server's, so a week taken from the device
        // would not match the expected ones.
        engine::WallClock::SetNowForTests(std::chrono::sys_days{std::chrono::year{2031} / 1 / 1});
        standIn->SetClock(SUNDAY_2024_03_10_23H);
        OpenStore();
    }
    // Time scale and wall clock are global, so they are put back for the tests that follow. The
    // scene goes first, while the services its components point to still exist.
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::WallClock::ResetForTests();
    }
    // Also used in the middle of a test to reopen the same file, which plays a restart.
    void OpenStore() {
        prefs = engine::PlayerPrefs::Open(dir / "prefs.db");
        store = std::make_unique<Root::PrefsStoreModule>(json, *prefs);
    }
    // A fresh scene: the root, the week clock and a recorder, started.
    void Build(bool loggedIn = true) {
        engine::Runtime::Reset();
        root = engine::GameObject::Create("EventController");
        root->AddComponent<EventController>();
        clock = engine::GameObject::Create("WeeklyEventController", root->transform())->AddComponent<WeeklyEventController>();
        // The module needs the finished clock component, so it is made after the component and
        // before the first frame.
        time = std::make_unique<Root::TimeServerModule>(engine::Ref<engine::Component>(clock), json, standIn.Host());
        clock->m_DataService = store.get();
        clock->m_TimeServer = time.get();
        clock->m_Login = loggedIn ? static_cast<Root::ILoginService*>(&login) : nullptr;
        clock->m_LeaderBoard = &scores;
        clock->m_WebApiHost = standIn.Host();
        clock->m_AppId = "g";
        // Reads the member at each call, so a test can change the star total after Build.
        clock->m_TotalStars = [this] { return stars; };
        recorder = engine::GameObject::Create("Recorder", root->transform())->AddComponent<Recorder>();
        // This frame starts the first check, which is why tests wait for Checked(1) without
        // calling CheckTimeLeft.
        engine::Runtime::Step(0.1);
    }
    // Until the week check and the tournament request of one CheckTimeLeft have answered.
    bool Checked(int weekChecks) {
        // The argument is the total since Build, not the number of new checks: a second check in
        // the same scene waits for 2, and a new Build starts again from 1. Week and tournament
        // replies are counted apart because either may come first.
        return FramesUntil([&] {
            return recorder->Count(GameEvent::NEW_WEEK) + recorder->Count(GameEvent::OLD_WEEK) >= weekChecks &&
                   recorder->Count(GameEvent::CHECK_CLAIM_STAR_TOUR) >= weekChecks;
        });
    }
    // The player's weekly score as the server holds it, sent straight to the stand-in.
    bool SubmitWeekly(int score) {
        // Goes around the score service of the scene, so the submits a test compares are not
        // affected. Tests set the server's time beforehand to choose the week the score falls in.
        auto request = engine::WebRequest::Post(standIn.Host() + "/score/submit_score",
                                                {{"fbId", login.GetUserId()}, {"appId", "g"}, {"boardId", "starWeek"},
                                                 {"score", std::to_string(score)}, {"tableScoreName", "score_week"},
                                                 {"key", "k"}});
        request->Send();
        return FramesUntil([&] { return request->IsDone(); }) && request->text == "success";
    }
    GameEvent LastWeekEvent() const {
        for (auto it = recorder->heard.rbegin(); it != recorder->heard.rend(); ++it)
            if (it->event == GameEvent::NEW_WEEK || it->event == GameEvent::OLD_WEEK) return it->event;
        // PLAY stands for no week event at all and so fails a comparison with either of the two.
        return GameEvent::PLAY;
    }

    // The server and the directory are declared first and destroyed last, after the modules that
    // use them.
    glimmer_test::StandIn standIn;
    glimmer_test::TempDir dir;
    Root::JsonDotNetModule json;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::unique_ptr<Root::PrefsStoreModule> store;
    std::unique_ptr<Root::TimeServerModule> time;
    Root::LoginMock login;
    Scores scores;
    int stars = 0;
    engine::GameObject* root = nullptr;
    WeeklyEventController* clock = nullptr;
    Recorder* recorder = nullptr;
};

} // namespace

TEST_F(WeekClockScene, ANewInstallStartsANewWeekAndTheNextCheckKeepsIt) {
    Build();
    ASSERT_TRUE(Checked(1));
    EXPECT_EQ(LastWeekEvent(), GameEvent::NEW_WEEK);
    const Heard* left = recorder->Last(GameEvent::SET_TIME_LEFT_EVENT, WeeklyReceiver::PersonalEventTag());
    ASSERT_TRUE(left);
    // Parameter 0 is the receiver's tag and 1 the value; from Sunday 23:00 to midnight are 3600
    // seconds.
    EXPECT_EQ(Param<int>(left->params, 1), 3600);
    const Heard* active = recorder->Last(GameEvent::ACTIVE_EVENT, WeeklyReceiver::PersonalEventTag());
    ASSERT_TRUE(active);
    EXPECT_TRUE(Param<bool>(active->params, 1));
    EXPECT_EQ(store->GetInt(WeeklyEventController::WEEK_KEY, 0), 10);

    // The server's time has not moved, so the stamp stored by the first check must now be
    // recognised.
    clock->CheckTimeLeft(false);
    ASSERT_TRUE(Checked(2));
    EXPECT_EQ(LastWeekEvent(), GameEvent::OLD_WEEK);

    // The new week's stamp was saved at once: a restart in the same week keeps it.
    prefs.reset();
    OpenStore();
    // The new scene has a new recorder, so its first check is counted as 1 again.
    Build();
    ASSERT_TRUE(Checked(1));
    EXPECT_EQ(LastWeekEvent(), GameEvent::OLD_WEEK);

    // 3605 seconds on, the server is in week 11, and the same running scene must notice it.
    standIn->SetClock(SUNDAY_2024_03_10_23H + HOUR + 5); // Monday 00:00:05
    clock->CheckTimeLeft(false);
    ASSERT_TRUE(Checked(2));
    EXPECT_EQ(LastWeekEvent(), GameEvent::NEW_WEEK);
}

TEST_F(WeekClockScene, WeekTenOfTheNextYearIsANewWeekAndAnUnreadableStampKeepsTheWeek) {
    // Today's week is also number 10, so the numbers alone would agree; the year in the stamp
    // makes it a new week.
    store->SetString(WeeklyEventController::LAST_TIME, "2023-03-07T10:00:00Z"); // week 10 of 2023
    Build();
    ASSERT_TRUE(Checked(1));
    EXPECT_EQ(LastWeekEvent(), GameEvent::NEW_WEEK);

    // This text is not in the ISO form, so no date can be taken from it, and the stored 10 equals
    // the server's current week.
    store->SetString(WeeklyEventController::LAST_TIME, "3/7/2024 10:00:00 AM");
    store->SetInt(WeeklyEventController::WEEK_KEY, 10);
    Build();
    ASSERT_TRUE(Checked(1));
    EXPECT_EQ(LastWeekEvent(), GameEvent::OLD_WEEK) << "the stored week number stands in";
}

TEST_F(WeekClockScene, AnErrorReplyChangesNoWeek) {
    // Set before Build, because the first frame already sends the request.
    standIn->InjectFault(Root::TimeServerModule::REQUEST_PATH, server::Fault::Status(500));
    Build();
    ASSERT_TRUE(Checked(1));
    // A failed check is reported as the old week, so the listeners do not renew their missions,
    // and the event is set inactive.
    EXPECT_EQ(LastWeekEvent(), GameEvent::OLD_WEEK);
    const Heard* active = recorder->Last(GameEvent::ACTIVE_EVENT, WeeklyReceiver::PersonalEventTag());
    ASSERT_TRUE(active);
    EXPECT_FALSE(Param<bool>(active->params, 1));
    // No week number may be stored from a reply that gave no time.
    EXPECT_FALSE(store->HasKey(WeeklyEventController::WEEK_KEY));
}

TEST_F(WeekClockScene, TheTickComesEverySecondAlsoAtTimeScaleZeroAndIsNotCaughtUp) {
    // A paused game has scale zero, and the countdowns must go on all the same.
    engine::Time::SetTimeScale(0.0f);
    Build();
    const int before = recorder->Count(GameEvent::ONE_SEC);
    // Forty steps of 0.25 are exactly 10 seconds; the fraction is exact in binary, so no rounding
    // shifts a tick.
    for (int i = 0; i < 40; ++i) engine::Runtime::Step(0.25);
    EXPECT_EQ(recorder->Count(GameEvent::ONE_SEC) - before, 10);
    // A jump of two hours yields one tick and not 7200, and the short step after it shows that
    // none are left over.
    engine::Runtime::Step(2 * HOUR);
    engine::Runtime::Step(0.01);
    EXPECT_EQ(recorder->Count(GameEvent::ONE_SEC) - before, 11);
}

// The first flag says that a reward waits to be claimed, the second that it has been claimed; both
// are false when there was no score last week.
struct TourCase {
    const char* name;
    bool claimedBefore;
    bool scoredLastWeek;
    std::vector<bool> flags;
};

// WeekClockScene already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TournamentReplies : public WeekClockScene, public ::testing::WithParamInterface<TourCase> {};

TEST_P(TournamentReplies, TheResultsHourGivesTheClaimFlags) {
    if (GetParam().scoredLastWeek) {
        // Three days back is Thursday of the week before the one under test, so the server counts
        // this score as last week's.
        standIn->SetClock(SUNDAY_2024_03_10_23H - 3 * 24 * HOUR);
        ASSERT_TRUE(SubmitWeekly(3));
    }
    standIn->SetClock(SUNDAY_2024_03_10_23H + 7 * 24 * HOUR + 60); // the next Sunday's results hour
    // Stored before Build, so the flag is there when the first tournament reply is handled.
    store->SetBool(WeeklyEventController::IS_CLAIM_STAR_TOUR, GetParam().claimedBefore);
    Build();
    ASSERT_TRUE(Checked(1));
    const Heard* claim = recorder->Last(GameEvent::CHECK_CLAIM_STAR_TOUR);
    ASSERT_TRUE(claim);
    ASSERT_EQ(claim->params.size(), 2u);
    EXPECT_EQ((std::vector<bool>{Param<bool>(claim->params, 0), Param<bool>(claim->params, 1)}), GetParam().flags);
    // State 1 belongs to the results hour; the Thursday test below expects 0 while the tournament
    // runs.
    EXPECT_EQ(clock->StarTourState, 1);
    const Heard* active = recorder->Last(GameEvent::ACTIVE_EVENT, WeeklyReceiver::StarTournamentTag());
    ASSERT_TRUE(active);
    EXPECT_TRUE(Param<bool>(active->params, 1));
}

// The last argument names each case in the test output; such names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(States, TournamentReplies,
                         ::testing::Values(TourCase{"Claimed", true, true, {false, true}},
                                           TourCase{"Unclaimed", false, true, {true, false}},
                                           TourCase{"FirstTournament", false, false, {false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeekClockScene, AFailedTournamentRequestCarriesNoFlagsAndIsInactive) {
    standIn->InjectFault(WeeklyEventController::GET_EVENT_INFO_PATH, server::Fault::Status(502));
    Build();
    ASSERT_TRUE(Checked(1));
    // The event is raised even on failure, which lets Checked finish, but without flags; a
    // listener has to look at the size before it reads them.
    EXPECT_TRUE(recorder->Last(GameEvent::CHECK_CLAIM_STAR_TOUR)->params.empty());
    const Heard* active = recorder->Last(GameEvent::ACTIVE_EVENT, WeeklyReceiver::StarTournamentTag());
    ASSERT_TRUE(active);
    EXPECT_FALSE(Param<bool>(active->params, 1));
    EXPECT_LT(clock->TimeStarTour(), 0) << "never set by a reply: it only falls with the ticks";
}

TEST_F(WeekClockScene, TheServersWeeklyScoreLowersTheBaselineAfterASignIn) {
    standIn->SetClock(SUNDAY_2024_03_10_23H - 3 * 24 * HOUR); // Thursday: the tournament runs
    ASSERT_TRUE(SubmitWeekly(30));
    Build();
    ASSERT_TRUE(Checked(1));
    ASSERT_EQ(clock->StarTourState, 0);
    // Total and baseline are both set to 130, so the week's own count starts at 0 although the
    // server already holds 30.
    stars = 130;
    root->GetComponent<EventController>()->RaiseEvent(GameEvent::RESET_BEGIN_WEEK_STAR, {}, {130});
    root->GetComponent<EventController>()->RaiseEvent(GameEvent::SYNC_LEADER_BOARD);
    // The second submit depends on the server's reply, so it arrives some frames after the sync
    // event.
    ASSERT_TRUE(FramesUntil([&] { return scores.submits.size() >= 2; }));
    // The baseline drops to 130 - 30 = 100, so the stars of this week come to 30 again.
    EXPECT_EQ(store->GetInt(WeeklyEventController::TOTAL_STAR_BEGIN_WEEK, 0), 100);
    // The first submit still used the old baseline, 130 - 130 = 0; the second uses the lowered
    // one, 130 - 100 = 30.
    EXPECT_EQ(scores.submits, (std::vector<std::string>{"score_week 0", "score_week 30"}));
}
