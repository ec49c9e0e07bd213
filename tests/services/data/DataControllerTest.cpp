// The player-data controller: loading at start, saving on pause and quit, best scores, credit
// tracking and the web-API analytics posts.
#include "tests/support/TestAssetDir.h"
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/components/Components.h"
#include "core/systems/Systems.h"
#include "economy/shop/IapItem.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Platform.h"
#include "gameplay/balls/BallInfo.h"
#include "gameplay/levels/ListLevelsData.h"
#include "gameplay/modes/ContinueConfig.h"
#include "online/systems/LeaderBoardData.h"
#include "screens/reward/RewardData.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/IDataService.h"
#include "services/SecureStoreKey.h"
#include "services/data/DataController.h"
#include "services/leaderboard/ScoreModule.h"
#include "services/login/LoginGuestModule.h"
#include "services/records/GameProgressData.h"
#include "services/records/OfflineDataComponent.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/StandIn.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/ServicesScene.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;

namespace {

// The records a scene shares, made afresh for each run as a new process would.
struct Records {
    // Must stay declared before levels, which is built from it; members are initialised in the
    // order of declaration.
    GameProgressData gameProgress;
    ListLevelsData levels{gameProgress};
    RewardData reward;
    LeaderBoardData boards;
};

// Runs a real DataController in the services scene over records the test can read and change
// directly. The controller gets raw pointers to them and to userData, so both must stay in place
// while it lives.
struct DataControllerTest : glimmer_test::ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        records = std::make_unique<Records>();
    }

    // Builds the scene without starting it, so a test can still set further fields, as the first
    // one does with the ball skins, before StartScene() lets the controller load.
    void BuildWithData() {
        BuildScene();
        // Placed right after the hub, as the game scene does.
        engine::GameObject* object = engine::GameObject::Create("DataController", root->transform());
        object->transform()->SetSiblingIndex(1);
        data = object->AddComponent<DataController>();
        data->m_UserData = &userData;
        data->m_GameProgress = &records->gameProgress;
        data->m_ListLevelData = &records->levels;
        data->m_RewardData = &records->reward;
        data->m_LeaderBoardData = &records->boards;
    }
    void Start() {
        BuildWithData();
        StartScene();
    }
    // The next run: fresh records and objects over the same stores.
    void Restart() {
        // The old scene goes first, while the records its controller points to still exist; only
        // then are they replaced. The stores are not touched here, so whatever the new run holds
        // beyond the defaults was loaded from them.
        engine::Runtime::Reset();
        FreshProcess();
        userData = UserData{};
        records = std::make_unique<Records>();
        Start();
    }
    void RaiseEvent(GameEvent gameEvent, const Params& param = {}) { controller->RaiseEvent(gameEvent, {}, param); }
    // Reads through the secure store of the running services, with an empty text for a missing
    // key.
    std::string StoredSecure(const std::string& key) { return ServicesManager::DataSecure()->GetString(key, ""); }

    glimmer_test::ScopedAssetRoot assets{glimmer_test::TestAssetDir()};
    std::unique_ptr<Records> records;
    DataController* data = nullptr;
};

} // namespace

TEST_F(DataControllerTest, AFirstStartLoadsTheDefaultsAndAnnouncesTheRubies) {
    BallInfos skins;
    // The number of skins sets the length of the per-ball lists: three skins give three unlock
    // flags, the first of them true, and three trial counts.
    skins.BallInfo.resize(3);
    BuildWithData();
    data->m_BallInfos = &skins;
    StartScene();
    EXPECT_EQ(userData.Ruby, 100);
    EXPECT_EQ(userData.LightningSkillCount, 3);
    EXPECT_EQ(userData.AddBallSkillCount, 3);
    EXPECT_EQ(userData.UndoSkillCount, 3);
    EXPECT_EQ(userData.IsUnlockBalls, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(userData.TrialBallCounts.size(), 3u);
    EXPECT_EQ(records->gameProgress, GameProgressData{});
    EXPECT_EQ(records->reward.ProgressData, &records->gameProgress);
    EXPECT_EQ(records->levels.levelStates.size(), 3u);
    EXPECT_TRUE(Systems::Tutorial->IsDoneTutorial());
    ASSERT_EQ(events->Count(GameEvent::UPDATE_RUBY), 1u);
    // heard and params run in parallel, so the position of the event in the first list finds its
    // payload in the second. The payload must be the loaded 100, not a value from before the load.
    const auto at = std::find(events->heard.begin(), events->heard.end(), GameEvent::UPDATE_RUBY);
    EXPECT_EQ(Param<int>(events->params[static_cast<size_t>(at - events->heard.begin())], 0), 100);
}

TEST_F(DataControllerTest, ANegativeVideoAllowanceLoadsAsFull) {
    // Stored before the start so that the load finds it. The 250 proves that this record was read,
    // since the default is 100; only the negative allowance is replaced.
    Root::PrefsHost::Security().SetString(DataController::USER_DATA_KEY, R"({"Ruby":250,"RewardVideoCount":-1})");
    Start();
    EXPECT_EQ(userData.Ruby, 250);
    EXPECT_EQ(userData.RewardVideoCount, UserData::REWARD_COUNT_MAX);
}

// One moment at which the records must be saved; the name becomes part of the test's name.
struct SaveCase {
    const char* name;
    bool quit; // else pause
};

// The stores in files of a data folder, as the program has them.
struct DataControllerOnDisk : DataControllerTest {
    // The folder override has to be in place before the stores are opened, or they would not open
    // in this test's folder.
    void SetUp() override {
        DataControllerTest::SetUp();
        engine::DataFolder::SetOverride(folder.Path());
        Root::PrefsHost::OpenDataFolder();
    }
    // Undoes the set-up in reverse: the stores move back to memory before the override ends. The
    // folder is a member and is deleted only after this, when the stores no longer use its files.
    void TearDown() override {
        Root::PrefsHost::OpenInMemory();
        engine::DataFolder::ClearOverride();
        DataControllerTest::TearDown();
    }
    glimmer_test::TempDir folder;
    glimmer_test::FaultyDisk disk; // no fault: it counts the commits
};

struct DataControllerSaves : DataControllerOnDisk, ::testing::WithParamInterface<SaveCase> {};

TEST_P(DataControllerSaves, TheRecordsReachTheDiskAndTheNextRunLoadsThemEqual) {
    Start();
    // The values differ from what a first start gives, such as 150 rubies against 100 and 7
    // lightning skills against 3, so records left at their defaults cannot pass for loaded ones.
    userData.Ruby = 150;
    userData.LightningSkillCount = 7;
    userData.IsNoAds = true;
    records->gameProgress.BestTurnClassic = 12;
    records->gameProgress.BestPassLevel = 1;
    Components::OfflineData->money = true;
    Components::OfflineData->levels = {2};
    records->levels.SetLevelStar(0, 3);
    records->levels.SetLevelStar(1, 1);
    // Copies, not references: the restart below resets userData and replaces the records, so the
    // originals will be gone when they are compared.
    const UserData savedUser = userData;
    const GameProgressData savedProgress = records->gameProgress;
    const std::vector<LevelState> savedLevels = records->levels.levelStates;
    const OfflineDataComponent savedOffline = *Components::OfflineData;

    // The hub's hook and the data controller's both run; the save is one transaction.
    const int commits = disk.Commits();
    // Quit and pause take different ways through the runtime but must end in the same single
    // commit.
    if (GetParam().quit)
        engine::Runtime::Shutdown();
    else
        engine::Runtime::SendApplicationPause(true);
    EXPECT_EQ(disk.Commits() - commits, 1);

    // Read back through a second connection to the file, as a crash right now would leave it.
    {
        auto onDisk = engine::PlayerPrefs::Open(engine::DataFolder::PrefsDatabasePath());
        // The three secure records can be read only with the key file of the same folder. The
        // level states lie in the plain store, so they are looked up through onDisk directly. Both
        // objects go at the end of the block, before the program's own stores are closed.
        Root::SecurityPrefs security(*onDisk, Root::SecureStoreKey::Load(engine::DataFolder::SecureKeyPath()));
        EXPECT_NE(security.GetString(DataController::USER_DATA_KEY).find("\"Ruby\":150"), std::string::npos);
        EXPECT_FALSE(security.GetString(DataController::GAME_PROGRESS_KEY).empty());
        EXPECT_FALSE(security.GetString(DataController::OFFLINE_DATA_KEY).empty());
        EXPECT_TRUE(onDisk->HasKey(DataController::LEVEL_STATE_KEY));
    }

    // Closing and opening again makes the next run read from the files instead of from stores that
    // were open during the save.
    Root::PrefsHost::Close();
    Root::PrefsHost::OpenDataFolder();
    Restart();
    EXPECT_EQ(userData, savedUser);
    EXPECT_EQ(records->gameProgress, savedProgress);
    EXPECT_EQ(records->levels.levelStates, savedLevels);
    EXPECT_EQ(*Components::OfflineData, savedOffline);
}

TEST_P(DataControllerSaves, ASaveWithNothingChangedWritesNothing) {
    Start();
    userData.Ruby = 150;
    // This first save writes the 150. The count is taken after it, so the second save finds
    // records equal to the stored ones and must add no commit.
    engine::Runtime::SendApplicationPause(true);
    const int commits = disk.Commits();
    if (GetParam().quit)
        engine::Runtime::Shutdown();
    else
        engine::Runtime::SendApplicationPause(true);
    EXPECT_EQ(disk.Commits(), commits);
}

INSTANTIATE_TEST_SUITE_P(Moments, DataControllerSaves,
                         ::testing::Values(SaveCase{"Pause", false}, SaveCase{"Quit", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataControllerTest, RisesAndFallsOfRubiesAreReported) {
    Root::PrefsHost::Security().SetString(DataController::USER_DATA_KEY, R"({"Ruby":120})");
    Start();
    Frames(2); // Firebase ready
    engine::LogCapture log;
    // The loaded 120 is the starting point, so an event that repeats it is neither spending nor
    // earning.
    RaiseEvent(GameEvent::UPDATE_RUBY, {userData.Ruby});
    EXPECT_FALSE(log.Contains("credit:"));
    // Each change is measured from the amount last reported: 120 to 100 is 20 spent, then 100 to
    // 150 is 50 earned. Measured from the loaded 120 the second would be only 30.
    userData.Ruby = 100;
    RaiseEvent(GameEvent::UPDATE_RUBY, {userData.Ruby});
    userData.Ruby = 150;
    RaiseEvent(GameEvent::UPDATE_RUBY, {userData.Ruby});
    EXPECT_TRUE(log.Contains("Spent credit:Ruby,20"));
    EXPECT_TRUE(log.Contains("Earn credit:Ruby,50"));

    std::vector<std::pair<std::string, Root::FirebaseParameter>> sent;
    // Picks out the currency events among everything the stub has logged and keeps only the last
    // parameter of each, which carries the amount.
    for (const auto& e : Root::SdkStubs::Firebase().events)
        if (e.name.find("virtual_currency") != std::string::npos) sent.emplace_back(e.name, e.parameters.back());
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, "spend_virtual_currency");
    EXPECT_EQ(sent[0].second, (Root::FirebaseParameter{"value", std::int64_t{20}}));
    EXPECT_EQ(sent[1].first, "earn_virtual_currency");
    EXPECT_EQ(sent[1].second, (Root::FirebaseParameter{"value", std::int64_t{50}}));
}

TEST_F(DataControllerTest, LevelStarsAndTheLastStarredLevelAreSubmitted) {
    Start();
    // Replaces the whole list: the stars add up to 3 + 0 + 2 + 0 = 5, and the last level with a
    // star is at index 2, which is submitted as level 3. The unlocked level without stars in
    // between does not end the search.
    records->levels.levelStates = {{true, 3}, {true, 0}, {true, 2}, {false, 0}};
    RaiseEvent(GameEvent::SYNC_LEADER_BOARD);
    EXPECT_EQ(ServicesManager::Score()->GetLocalScore(records->boards.levelStar), 5);
    EXPECT_EQ(ServicesManager::Score()->GetLocalScore(records->boards.levelBest), 3);
}

TEST_F(DataControllerTest, PauseInClassicTakesTheBestTheServiceReports) {
    Start();
    Components::GameMode = Mode::Classic;
    // The service knows 45 while the record says 30, so the pause lifts the record to 45. With 60
    // in the record the larger local value stays and is submitted, and the local score becomes 60.
    ServicesManager::LeaderBoard()->SubmitPlayerScore(records->boards.classicTurn, 45, nullptr);
    records->gameProgress.BestTurnClassic = 30;
    RaiseEvent(GameEvent::CLICK_PAUSE);
    EXPECT_EQ(records->gameProgress.BestTurnClassic, 45);
    records->gameProgress.BestTurnClassic = 60;
    RaiseEvent(GameEvent::CLICK_PAUSE);
    EXPECT_EQ(records->gameProgress.BestTurnClassic, 60);
    EXPECT_EQ(ServicesManager::Score()->GetLocalScore(records->boards.classicTurn), 60);
}

TEST_F(DataControllerTest, ALevelWinRecordsItsStarsAndReportsTheLevel) {
    Start();
    Frames(2); // Firebase ready
    Components::GameMode = Mode::Level;
    // The win is credited to the level at currentIndex: index 0 gets the stars that 250 points
    // earn, here 3, and index 1 is unlocked. As no other level has stars, the submitted total is 3
    // as well.
    records->levels.currentIndex = 0;
    records->gameProgress.NewScore = 250;
    RaiseEvent(GameEvent::TEST_WIN);
    EXPECT_EQ(records->levels.levelStates[0].Star, 3);
    EXPECT_TRUE(records->levels.levelStates[1].IsUnlock);
    EXPECT_EQ(ServicesManager::Score()->GetLocalScore(records->boards.levelStar), 3);
    // Takes the newest event, so the level report has to be the last one the win sends.
    const auto& sent = Root::SdkStubs::Firebase().events.back();
    EXPECT_EQ(sent.name, "level_up");
    EXPECT_EQ(sent.parameters.back(),
              (Root::FirebaseParameter{"level", std::int64_t{records->gameProgress.BestPassLevel}}));
}

TEST_F(DataControllerTest, DuringAPvpMatchAWinChangesNothingButCreditsAreStillChecked) {
    Start();
    Components::GameMode = Mode::Level;
    // This flag is what separates the case from an ordinary level win with 250 points, which would
    // give stars and submit them.
    Components::PvpComponent->isPlaying = true;
    records->gameProgress.NewScore = 250;
    RaiseEvent(GameEvent::TEST_WIN);
    EXPECT_EQ(records->levels.levelStates[0].Star, 0);
    EXPECT_EQ(ServicesManager::Score()->GetLocalScore(records->boards.levelStar), 0);
    engine::LogCapture log;
    // Credits are followed even during a match: the first start gave 100 rubies, so 90 counts as
    // 10 spent.
    userData.Ruby = 90;
    RaiseEvent(GameEvent::UPDATE_RUBY, {userData.Ruby});
    EXPECT_TRUE(log.Contains("Spent credit:Ruby,10"));
}

// The replacement level played in place of the catalogue's is dropped at a Level-mode win and
// at the menu; a win of another mode keeps it.
TEST_F(DataControllerTest, ALevelWinAndTheMenuDropTheReplacementLevel) {
    Start();
    struct Case {
        Mode mode;
        GameEvent event;
        bool dropped;
    };
    // All four cases run in one scene, so stars and unlocks from an earlier win carry over; only
    // the replacement level is compared, and it is set anew for each case.
    for (const Case& c : {Case{Mode::Level, GameEvent::TEST_WIN, true}, Case{Mode::Level, GameEvent::CLICK_MENU, true},
                          Case{Mode::Classic, GameEvent::CLICK_MENU, true},
                          Case{Mode::OneHundred, GameEvent::TEST_WIN, false}}) {
        Components::GameMode = c.mode;
        records->levels.currentNewLevel = std::make_shared<LevelData>();
        RaiseEvent(c.event);
        EXPECT_EQ(records->levels.currentNewLevel == nullptr, c.dropped)
            << GameEventName(c.event) << " in mode " << static_cast<int>(c.mode);
    }
}

// Loading lifts the best level passed to 1000 when the catalogue has more than 1000 levels and
// level 1000 has a star; otherwise it stays as stored.
TEST_F(DataControllerTest, AStarredLevelOneThousandInALargerCatalogueLoadsAsPassed) {
    struct Case {
        const char* what;
        int levels;
        int starred; // the level number with one star
        int storedBest;
        int loadedBest;
    };
    // The first row meets both conditions. The next two each miss one: 1000 levels are not more
    // than 1000, and a star on level 999 does not count. The last meets both but is already at
    // 1005, which must not be lowered to 1000.
    const Case cases[] = {
        {"1001 levels, level 1000 starred", 1001, 1000, 998, 1000},
        {"1000 levels", 1000, 1000, 998, 998},
        {"level 999 starred instead", 1001, 999, 998, 998},
        {"already past 1000", 1001, 1000, 1005, 1005},
    };
    for (const Case& c : cases) {
        glimmer_test::TempDir folder;
        // Links every test asset except the level folder into a temporary root, so the start finds
        // its other data as usual while the catalogue can have any size.
        for (const auto& entry : std::filesystem::directory_iterator(glimmer_test::TestAssetDir()))
            if (entry.path().filename() != ListLevelsData::LEVEL_FOLDER)
                std::filesystem::create_directory_symlink(entry.path(), folder.Path() / entry.path().filename());
        std::filesystem::create_directory(folder.Path() / ListLevelsData::LEVEL_FOLDER);
        // Levels are numbered from 1 in their file names; each file has just two star scores and
        // an empty list.
        for (int n = 1; n <= c.levels; ++n)
            std::ofstream(folder.Path() / ListLevelsData::LEVEL_FOLDER / ("Level " + std::to_string(n) + ".json"))
                << R"({"Star2Score": 10, "Star3Score": 20, "ObsData": []})";
        // Declared after folder and so destroyed before it: the asset root is given up before the
        // files below it are deleted at the end of each round.
        glimmer_test::ScopedAssetRoot levels(folder.Path());
        std::string states = "[";
        // Builds one state per level, with a comma before each but the first. Every level is
        // unlocked and only the one numbered starred has a star, so for 1001 levels and starred
        // 1000 the entry at index 999 gets it.
        for (int n = 1; n <= c.levels; ++n)
            states += std::string(n > 1 ? "," : "") + R"({"IsUnlock":true,"Star":)" + (n == c.starred ? "1" : "0") + "}";
        // The states go to the plain store and the progress to the secure one, where the
        // controller looks for each. Both are written before the restart, which does the loading.
        Root::PrefsHost::Prefs().SetString(DataController::LEVEL_STATE_KEY, states + "]");
        Root::PrefsHost::Security().SetString(DataController::GAME_PROGRESS_KEY,
                                              R"({"BestPassLevel":)" + std::to_string(c.storedBest) + "}");
        Restart();
        // Also proves that the generated catalogue is in use, since the ordinary test assets give
        // only three levels.
        ASSERT_EQ(records->levels.levelStates.size(), static_cast<size_t>(c.levels)) << c.what;
        EXPECT_EQ(records->gameProgress.BestPassLevel, c.loadedBest) << c.what;
    }
}

// Straight to the handler: a raise on the bus with these layouts fails its check first.
TEST_F(DataControllerTest, AWrongPayloadIsIgnored) {
    Start();
    engine::LogCapture log;
    // Each call breaks the layout in its own way: a text where the ruby amount belongs, then
    // values on two events that other tests raise with none. The handler must leave the log
    // without a skip message and the rubies at 100.
    data->OnEventRaise(GameEvent::UPDATE_RUBY, {}, {std::string("not a number")});
    data->OnEventRaise(GameEvent::TEST_WIN, {}, {3.5f, nullptr});
    data->OnEventRaise(GameEvent::SYNC_LEADER_BOARD, {}, {std::vector<int>{1}});
    EXPECT_FALSE(log.Contains("skipped"));
    EXPECT_EQ(userData.Ruby, 100);
}

namespace {

struct DataControllerPosts : DataControllerTest {
    void SetUp() override {
        DataControllerTest::SetUp();
        config.webApiHost = standIn.Host();
        config.NalvoAppId = "glimmer-test";
    }
    IapItem Pack() const { return {"ruby_pack_1", "Ruby Pack", 0.99f, 500, 0, 0, 0}; }
    glimmer_test::StandIn standIn;
};

} // namespace

TEST_F(DataControllerPosts, APurchaseIsPostedWithItsFieldsInOrder) {
    Start();
    data->SendAnalyticUserIAP(Pack());
    // The post goes out while frames run, so the test steps them until the server has logged the
    // request.
    ASSERT_TRUE(FramesUntil([&] { return !standIn->RequestsTo(DataController::SAVE_USER_IAP_PATH).empty(); }));
    const auto request = standIn->RequestsTo(DataController::SAVE_USER_IAP_PATH).front();
    EXPECT_EQ(request.method, "POST");
    // A list of pairs rather than a map, so the order of the fields is compared along with their
    // values. The ruby field is the player's balance, 100 after a first start, not the 500 in the
    // pack.
    const std::vector<std::pair<std::string, std::string>> expected{{"appId", "glimmer-test"},
                                                                    {"ruby", "100"},
                                                                    {"productId", "ruby_pack_1"},
                                                                    {"productName", "Ruby Pack"},
                                                                    {"price", "0.99"}};
    EXPECT_EQ(request.fields.All(), expected);
}

TEST_F(DataControllerPosts, APvpResultCarriesTheSignedInPlayer) {
    // Stored before the start, as an earlier sign-in would leave it; it is where the userId field
    // below comes from.
    Root::PrefsHost::Security().SetString(Root::LoginGuestModule::LoggedInSaveKey, "player01");
    // Opened before the start, so the check for the bare id covers the start-up messages as well
    // as those of the post.
    engine::LogCapture log;
    Start();
    data->SendAnalyticPvpProfit(-20, true);
    ASSERT_TRUE(FramesUntil([&] { return !standIn->RequestsTo(DataController::SAVE_PVP_PROFIT_PATH).empty(); }));
    const auto request = standIn->RequestsTo(DataController::SAVE_PVP_PROFIT_PATH).front();
    // The loss keeps its minus sign, and the flag is sent as True with a capital letter.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"appId", "glimmer-test"}, {"userId", "player01"}, {"ruby", "100"}, {"profit", "-20"}, {"isBot", "True"}};
    EXPECT_EQ(request.fields.All(), expected);
    // A second wait is needed: the server logs a request before its answer has come back to the
    // game, and only the answer writes this line.
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("SendAnalyticPvpProfit response : HTTP 200, 4 bytes"); }));
    EXPECT_FALSE(log.Contains("player01")); // the id is masked in the log
}

TEST_F(DataControllerPosts, NothingIsPostedInCheatModeOrInTheEditor) {
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor" : "cheat mode");
        // Held in an optional so that the editor profile exists in the second round only. It is
        // set before the restart, so the whole start-up runs under it.
        std::optional<engine::ScopedEditorProfile> profile;
        if (editor) profile.emplace();
        Restart();
        // Has to follow the restart, which builds a new hub; a flag set on the old one would be
        // lost.
        if (!editor) hub->SetActiveCheat();
        data->SendAnalyticUserIAP(Pack());
        data->SendAnalyticPvpProfit(10, false);
        // Gives a wrongly sent request time to reach the server. The check after the loop then
        // covers both rounds at once.
        Frames(4);
    }
    EXPECT_TRUE(standIn->Requests().empty());
}

// A game's end is on the disk at once, before any pause or quit: a kill right after it keeps it.
TEST_F(DataControllerOnDisk, AGamesEndIsSavedAtOnceInOneTransaction) {
    const GameEvent ends[] = {GameEvent::TEST_WIN, GameEvent::SHOW_CONTINUE, GameEvent::CONTINUE_AFTER_LOSE,
                              GameEvent::TEST_GAME_OVER};
    Start();
    Components::GameMode = Mode::Level;
    // All four events go through one running scene, so each save has to write on top of the one
    // before it.
    for (const GameEvent end : ends) {
        SCOPED_TRACE(std::string(GameEventName(end)));
        // A save with nothing changed writes nothing, so every round changes the record first: 107
        // at the first event, 114 at the second, and so on.
        userData.Ruby += 7;
        const int commits = disk.Commits();
        // Only this event needs a payload; the bus checks the layout before it passes an event on,
        // so an empty list would not reach the controller.
        RaiseEvent(end, end == GameEvent::CONTINUE_AFTER_LOSE ? Params{ContinueConfig{}} : Params{});
        EXPECT_EQ(disk.Commits() - commits, 1);
        // Reads through a fresh connection while the program's own stays open, so only what has
        // been committed can be found.
        auto onDisk = engine::PlayerPrefs::Open(engine::DataFolder::PrefsDatabasePath());
        Root::SecurityPrefs security(*onDisk, Root::SecureStoreKey::Load(engine::DataFolder::SecureKeyPath()));
        EXPECT_NE(security.GetString(DataController::USER_DATA_KEY).find("\"Ruby\":" + std::to_string(userData.Ruby)),
                  std::string::npos);
    }
}
