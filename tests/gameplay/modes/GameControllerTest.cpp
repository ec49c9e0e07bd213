/*
 * Drives the game controller with menu, tab and play events and checks what it does with the
 * modes, the walls, the time scale, the state line and the mode records. A pre-play event switches
 * the live mode first and then raises the matching play event from inside itself; a play event
 * marks the game as requested and starts it three frames later. GameFlowScene's recorder notes
 * each event together with the flow's state at that moment, so the tests can check order as well
 * as result. Scenes are rebuilt inside loops, because one case leaves its mode and flags behind.
 */
#include <gtest/gtest.h>

#include <optional>

#include "GameFlowScene.h"
#include "gameplay/aim/BallLinePreviewController.h"
#include "gameplay/balls/BallController.h"

using namespace Nalvo2;
using modes_test::GameFlowScene;

namespace {

enum Live { LEVEL, CLASSIC, HUNDRED, RAPID };

struct GameControllerTest : ::testing::Test {
    void TearDown() override {
        // Tests here pause and slow the global clock, so it goes back to full speed before the
        // next one.
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    // Checks all four mode objects, so a mode left on beside the right one fails as well.
    void ExpectLive(Live live) const {
        EXPECT_EQ(scene.Active(scene.level), live == LEVEL);
        EXPECT_EQ(scene.Active(scene.classic), live == CLASSIC);
        EXPECT_EQ(scene.Active(scene.hundred), live == HUNDRED);
        EXPECT_EQ(scene.Active(scene.rapid), live == RAPID);
    }
    GameFlowScene scene;
};

// Records what the skill controller is handed, and whether the ball and aim controllers already
// had the same records at that moment.
class SkillReceiver : public IModeDataReceiver {
public:
    void SetModeData(BallData& ballData, BallLinePreviewData& lineData) override {
        ball = &ballData;
        line = &lineData;
        ++calls;
        // Compares addresses, so the other two controllers must already hold these very records,
        // not equal ones. The flag is worked out again at each call and stays false if the two
        // controllers were not set.
        othersFirst = balls && aim && balls->m_BallData == &ballData && aim->m_BallData == &ballData &&
                      aim->m_BallLinePreviewData == &lineData;
    }
    BallData* ball = nullptr;
    BallLinePreviewData* line = nullptr;
    int calls = 0;
    bool othersFirst = false;
    const BallController* balls = nullptr;
    const BallLinePreviewController* aim = nullptr;
};

} // namespace

TEST_F(GameControllerTest, StartLeavesLevelLiveTheWallsOffAndRapidAsTheSceneSetIt) {
    scene.Build();
    EXPECT_TRUE(scene.Active(scene.level));
    EXPECT_FALSE(scene.Active(scene.classic));
    EXPECT_FALSE(scene.Active(scene.hundred));
    EXPECT_TRUE(scene.Active(scene.rapid)); // the scene had it on
    EXPECT_FALSE(scene.walls->activeSelf());
    // Build() puts "stale" in the line, so an empty text shows that the start cleared it.
    EXPECT_EQ(scene.state->text(), "");
    EXPECT_FALSE(scene.game->IsPlaying());
}

TEST_F(GameControllerTest, EachModeEventSwitchesOnExactlyItsModeWithOrWithoutAPvpPanel) {
    struct Case {
        GameEvent event;
        Live live;
        // Empty for the tab events, which choose a mode but request no game.
        std::optional<GameEvent> play; // raised inside the event
        bool endless;
        bool pvpBefore, pvpAfter;
    };
    // The challenge tab expects Rapid only because the loop leaves Rapid live beforehand; the tab
    // itself changes the endless flag and the panel. Where an event changes the panel, it starts
    // in the opposite state, so doing nothing would fail.
    const Case cases[] = {
        {GameEvent::CLICK_TAB_LEVEL, LEVEL, std::nullopt, false, true, false},
        {GameEvent::CLICK_TAB_CHALLENGE, RAPID, std::nullopt, true, false, true}, // no switch
        {GameEvent::CLICK_PRE_PLAY_CLASSIC, CLASSIC, GameEvent::CLICK_PLAY_CLASSIC, false, true, false},
        {GameEvent::CLICK_PRE_PLAY_100, HUNDRED, GameEvent::CLICK_PLAY_100, false, true, false},
        {GameEvent::CLICK_PRE_PLAY_RAPID, RAPID, GameEvent::CLICK_PLAY_RAPID, true, true, false},
        {GameEvent::CLICK_PRE_PLAY_PVP, LEVEL, GameEvent::START_PVP_GAME, false, true, true}, // panel untouched
    };
    for (bool withPvp : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "event " << static_cast<int>(c.event) << " pvp panel " << withPvp);
            scene.Build(withPvp);
            // From a Rapid board left to the menu, so every flag has to change to pass.
            scene.Raise(GameEvent::CLICK_PRE_PLAY_RAPID);
            scene.Raise(GameEvent::CLICK_MENU);
            // The menu keeps the endless flag of the mode just left, so a case that expects false
            // needs a real change.
            ASSERT_TRUE(Components::Level->isEndlessBall);
            if (scene.pvp) scene.pvp->SetActive(c.pvpBefore);
            // Drops what the way to the menu raised; the size and order checks below count from
            // here.
            scene.recorder->heard.clear();
            for (auto* mode : {scene.classic, scene.hundred, scene.rapid}) mode->heard.clear();

            scene.Raise(c.event);
            ExpectLive(c.live);
            EXPECT_EQ(Components::Level->isEndlessBall, c.endless);
            if (scene.pvp) {
                EXPECT_EQ(scene.pvp->activeSelf(), c.pvpAfter);
            }
            EXPECT_EQ(scene.game->IsPlaying(), c.play.has_value());
            // With no nested play event, the recorder must have heard the raised event and nothing
            // else.
            if (!c.play) {
                EXPECT_EQ(scene.recorder->heard.size(), 1u);
                continue;
            }
            // The play event is raised by the controller, nested: a later listener hears it first,
            // with the new mode already set, and the pre-play event after it with the game requested.
            const auto played = scene.recorder->Of(*c.play);
            ASSERT_EQ(played.size(), 1u);
            EXPECT_TRUE(played[0].fromGameController);
            EXPECT_TRUE(played[0].emptyParams);
            EXPECT_EQ(played[0].endless, c.endless);
            EXPECT_TRUE(played[0].playing);
            EXPECT_LT(scene.recorder->IndexOf(*c.play), scene.recorder->IndexOf(c.event));
            EXPECT_TRUE(scene.recorder->Of(c.event).at(0).playing);
            // Only the live mode hears it.
            for (auto* mode : {scene.classic, scene.hundred, scene.rapid})
                EXPECT_EQ(mode->Count(*c.play), scene.Active(mode) ? 1 : 0);
        }
}

TEST_F(GameControllerTest, EveryPlayEventStartsAGameThreeFramesLaterInTheModeAlreadyLive) {
    const GameEvent plays[] = {GameEvent::CLICK_PLAY_CLASSIC, GameEvent::CLICK_PLAY_100,  GameEvent::CLICK_PLAY_LEVEL,
                               GameEvent::CLICK_RETRY,        GameEvent::CLICK_NEXT_LEVEL, GameEvent::FIRST_TIME_PLAY,
                               GameEvent::START_PVP_GAME,     GameEvent::CLICK_PLAY_RAPID};
    for (GameEvent play : plays) {
        SCOPED_TRACE(static_cast<int>(play));
        scene.Build();
        // 100 Balls is made live so that the check at the end shows that events such as
        // CLICK_PLAY_CLASSIC or CLICK_PLAY_RAPID do not switch the mode on their own.
        scene.Raise(GameEvent::CLICK_PRE_PLAY_100);
        scene.Frames(5); // the pre-play's own start is over
        // Takes the walls down and ends the playing state, so both must come back through the
        // event under test.
        scene.Raise(GameEvent::CLICK_MENU);
        scene.Raise(GameEvent::TEST_PAUSE); // a paused game starts all the same, at full speed
        scene.recorder->heard.clear();

        const long at = engine::Time::frameCount();
        scene.Raise(play);
        EXPECT_TRUE(scene.game->IsPlaying());
        // Two frames after the event nothing may have started yet; the third one brings the start.
        scene.Frames(2);
        EXPECT_TRUE(scene.recorder->Of(GameEvent::TEST_START_NEW).empty());
        EXPECT_FALSE(scene.walls->activeSelf());
        scene.Frames(1);
        const auto starts = scene.recorder->Of(GameEvent::TEST_START_NEW);
        const auto resumes = scene.recorder->Of(GameEvent::TEST_RESUME);
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_EQ(resumes.size(), 1u);
        EXPECT_EQ(starts[0].frame, at + 3);
        EXPECT_EQ(resumes[0].frame, at + 3);
        EXPECT_LT(scene.recorder->IndexOf(GameEvent::TEST_START_NEW), scene.recorder->IndexOf(GameEvent::TEST_RESUME));
        for (const auto& h : {starts[0], resumes[0]}) {
            EXPECT_TRUE(h.fromGameController);
            EXPECT_TRUE(h.emptyParams);
            // The walls are already up when the start and the resume are heard, so listeners can
            // count on them.
            EXPECT_TRUE(h.walls);
        }
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        ExpectLive(HUNDRED);
        // More frames than a start takes, to show that one event starts one game.
        scene.Frames(5);
        EXPECT_EQ(scene.recorder->Of(GameEvent::TEST_START_NEW).size(), 1u);
    }
}

TEST_F(GameControllerTest, TwoPlayEventsStartTwoGamesEachThreeFramesAfterItsEvent) {
    scene.Build();
    const long first = engine::Time::frameCount();
    scene.Raise(GameEvent::CLICK_PLAY_LEVEL);
    scene.Frames(1);
    // This comes while the first start is still waiting. It neither cancels nor delays that one:
    // the starts fall on frames 3 and 4 after the first event, each with its own resume.
    scene.Raise(GameEvent::CLICK_RETRY);
    scene.Frames(6);
    const auto starts = scene.recorder->Of(GameEvent::TEST_START_NEW);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].frame, first + 3);
    EXPECT_EQ(starts[1].frame, first + 4);
    EXPECT_EQ(scene.recorder->Of(GameEvent::TEST_RESUME).size(), 2u);
}

TEST_F(GameControllerTest, MenuTakesTheWallsAwayAndEndsPlaying) {
    scene.Build();
    scene.Raise(GameEvent::CLICK_PLAY_LEVEL);
    // A start takes three frames; before that the walls are still down and the menu would have
    // nothing to remove.
    scene.Frames(3);
    ASSERT_TRUE(scene.walls->activeSelf());
    ASSERT_TRUE(scene.game->IsPlaying());
    scene.Raise(GameEvent::CLICK_MENU);
    EXPECT_FALSE(scene.walls->activeSelf());
    EXPECT_FALSE(scene.game->IsPlaying());
}

TEST_F(GameControllerTest, TestEventsDriveTheTimeScale) {
    scene.Build();
    const std::pair<GameEvent, float> cases[] = {{GameEvent::TEST_PAUSE, 0.0f},
                                                 {GameEvent::TEST_SLOW, 0.1f},
                                                 {GameEvent::TEST_RESUME, 1.0f},
                                                 {GameEvent::TEST_START_NEW, 1.0f}};
    for (const auto& [event, scale] : cases) {
        SCOPED_TRACE(static_cast<int>(event));
        // Half speed matches none of the expected scales, so an event that leaves the clock alone
        // fails.
        engine::Time::SetTimeScale(0.5f);
        scene.Raise(event);
        EXPECT_EQ(engine::Time::timeScale(), scale);
    }
}

TEST_F(GameControllerTest, TheStateLineShowsTheEndAndClearsOnANewGameOrAContinue) {
    scene.Build();
    // The order matters, as the text carries over from one row to the next: both clearing events
    // follow an end text, and the last row shows that a pause leaves the text standing.
    const std::pair<GameEvent, const char*> cases[] = {{GameEvent::TEST_GAME_OVER, "GAME OVER"},
                                                       {GameEvent::TEST_START_NEW, ""},
                                                       {GameEvent::TEST_WIN, "GAME WIN"},
                                                       {GameEvent::SHOW_CONTINUE, ""},
                                                       {GameEvent::TEST_WIN, "GAME WIN"},
                                                       {GameEvent::TEST_PAUSE, "GAME WIN"}};
    for (const auto& [event, text] : cases) {
        scene.Raise(event);
        EXPECT_EQ(scene.state->text(), text) << static_cast<int>(event);
    }
}

TEST_F(GameControllerTest, TheChosenModesRecordsReachTheBallAimAndSkillControllers) {
    scene.Build();
    auto* balls = engine::GameObject::Create("Balls")->AddComponent<BallController>();
    auto* aim = engine::GameObject::Create("Aim")->AddComponent<BallLinePreviewController>();
    SkillReceiver skills;
    skills.balls = balls;
    skills.aim = aim;
    scene.game->m_BallController = balls;
    scene.game->m_BallLineController = aim;
    scene.game->m_SkillController = &skills;

    // PvP has no records of its own here and plays with those of the Level mode.
    const std::pair<GameEvent, GameModeData*> cases[] = {{GameEvent::CLICK_PRE_PLAY_CLASSIC, &scene.classicData},
                                                         {GameEvent::CLICK_TAB_LEVEL, &scene.levelData},
                                                         {GameEvent::CLICK_PRE_PLAY_100, &scene.hundredData},
                                                         {GameEvent::CLICK_PRE_PLAY_PVP, &scene.levelData},
                                                         {GameEvent::CLICK_PRE_PLAY_RAPID, &scene.rapidData}};
    int calls = 0;
    for (const auto& [event, data] : cases) {
        SCOPED_TRACE(static_cast<int>(event));
        scene.Raise(event);
        // Addresses are compared: the controllers share the mode's own record and do not get a
        // copy.
        EXPECT_EQ(balls->m_BallData, &data->ballData);
        EXPECT_EQ(aim->m_BallData, &data->ballData);
        EXPECT_EQ(aim->m_BallLinePreviewData, &data->ballLineData);
        EXPECT_EQ(skills.ball, &data->ballData);
        EXPECT_EQ(skills.line, &data->ballLineData);
        // The count goes up by one per event, so a second hand-over within one event fails.
        EXPECT_EQ(skills.calls, ++calls);
        EXPECT_TRUE(skills.othersFirst);
    }
    // The plain play and tab events hand nothing.
    scene.Raise(GameEvent::CLICK_PLAY_LEVEL);
    scene.Raise(GameEvent::CLICK_TAB_CHALLENGE);
    // The count is still five, one for each event in the table.
    EXPECT_EQ(skills.calls, calls);
}
