/*
 * Exercises the level catalogue: how many levels a folder holds, which are unlocked, the stars won
 * and the step to the next level. InitLevelStates must run first, as it sizes the state array to
 * the levels found under the asset root; level files themselves are read later, through
 * GetAtIndex. The catalogue works on a GameProgressData given to its constructor and writes the
 * last played and best passed level there. Tests choose the level in play by setting currentIndex,
 * or currentNewLevel for a replacement, directly.
 */
#include "tests/support/TestAssetDir.h"
#include <gtest/gtest.h>

#include <fstream>

#include "gameplay/levels/ListLevelsData.h"
#include "engine/log/Debug.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;

namespace {

const std::filesystem::path ASSETS = glimmer_test::TestAssetDir();

LevelState Unlocked(int star = 0) { return {true, star}; }
LevelState Locked() { return {false, 0}; }

// Member order matters: the asset root is in place and progress exists before levels is built on
// it, and they are destroyed in reverse. The fixture starts from nothing stored, so level 1 is
// unlocked and the other two are locked.
struct CatalogueTest : ::testing::Test {
    glimmer_test::ScopedAssetRoot root{ASSETS};
    GameProgressData progress;
    ListLevelsData levels{progress};
    void SetUp() override { levels.InitLevelStates(std::nullopt); }
};

} // namespace

TEST_F(CatalogueTest, LevelsAreLoadedByPathAndKept) {
    ASSERT_EQ(levels.levelStates.size(), 3u);
    const auto first = levels.GetAtIndex(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Level 1");
    EXPECT_EQ(first->Star2Score, 100);
    EXPECT_EQ(first->ObsData.size(), 3u);
    // The same pointer comes back, so the level was kept and not loaded a second time.
    EXPECT_EQ(levels.GetAtIndex(0), first);
    EXPECT_EQ(levels.GetAtIndex(2)->name, "Level 3");
    // Valid indexes are 0 to 2; one past the end and -1 both give null.
    EXPECT_FALSE(levels.GetAtIndex(3));
    EXPECT_FALSE(levels.GetAtIndex(-1));
}

TEST_F(CatalogueTest, StarsFromScore) {
    const auto level = levels.GetAtIndex(0); // 2 stars from 100, 3 from 200
    // Both limits are inclusive: 200 gives 3 stars and 199 gives 2, 100 gives 2 and 99 gives 1.
    // The result does not drop below 1, even for a negative score.
    const std::pair<int, int> cases[] = {{200, 3}, {250, 3}, {199, 2}, {100, 2}, {99, 1}, {0, 1}, {-5, 1}};
    for (const auto& [score, stars] : cases) EXPECT_EQ(levels.GetStarFromScore(level, score), stars) << score;
    engine::LogCapture log;
    levels.GetStarFromScore(level, 1);
    // The line ends with the 3-star limit followed by the 2-star limit.
    EXPECT_TRUE(log.Contains("Get star from score:Level 1:200:100"));
    // Without a level there are no limits to compare with, and even 500 points earn one star.
    EXPECT_EQ(levels.GetStarFromScore(nullptr, 500), 1);
}

TEST(CatalogueInitTest, ProgressArrayFromStoredStates) {
    struct Case {
        const char* name;
        // The optional keeps "never stored" apart from "stored but empty", which give different
        // results.
        std::optional<std::vector<LevelState>> stored;
        std::vector<LevelState> expected;
    };
    const Case cases[] = {
        {"nothing stored: only level 1 unlocked", std::nullopt, {Unlocked(), Locked(), Locked()}},
        {"an empty stored array unlocks nothing", std::vector<LevelState>{}, {Locked(), Locked(), Locked()}},
        {"a shorter stored array: the rest locked", std::vector<LevelState>{Unlocked(2)}, {Unlocked(2), Locked(), Locked()}},
        {"a longer stored array: the extra dropped",
         std::vector<LevelState>{Unlocked(3), Unlocked(1), Unlocked(), Unlocked(2), Unlocked(3)},
         {Unlocked(3), Unlocked(1), Unlocked()}},
        {"stored states as they were", std::vector<LevelState>{Locked(), Unlocked(1)}, {Locked(), Unlocked(1), Locked()}},
    };
    glimmer_test::ScopedAssetRoot root(ASSETS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameProgressData progress;
        ListLevelsData levels(progress);
        // The state array takes its length from the catalogue, not from the stored data: five
        // stored states and one stored state both end as three.
        levels.InitLevelStates(c.stored);
        EXPECT_EQ(levels.levelStates, c.expected);
    }
}

TEST_F(CatalogueTest, RecordingStarsKeepsTheBestAndUnlocks) {
    struct Step {
        int index;
        int star;
        std::vector<LevelState> expected;
    };
    // The steps run one after another on the same catalogue, so each expected array holds the
    // effect of the earlier steps too. Recording 0 stars still unlocks the level, as step {2, 0}
    // shows, and -2 leaves the 2 stars already won.
    const Step steps[] = {
        {1, 2, {Unlocked(), Unlocked(2), Locked()}},
        {1, 1, {Unlocked(), Unlocked(2), Locked()}}, // fewer stars keep the old count
        {2, 0, {Unlocked(), Unlocked(2), Unlocked()}},
        {0, 7, {Unlocked(3), Unlocked(2), Unlocked()}}, // taken as 3
        {1, -2, {Unlocked(3), Unlocked(2), Unlocked()}},
    };
    for (const Step& step : steps) {
        levels.SetLevelStar(step.index, step.star);
        EXPECT_EQ(levels.levelStates, step.expected) << step.index << " " << step.star;
    }
}

TEST_F(CatalogueTest, OutOfRangeIndexChangesNoLevel) {
    const std::vector<LevelState> before = levels.levelStates;
    engine::LogCapture log;
    for (int index : {3, 4, 1000, -1}) {
        levels.SetLevelStar(index, 3);
        levels.SetLevelUnlock(index);
    }
    levels.currentIndex = 9;
    levels.SetStarCurrentLevel(3);
    EXPECT_EQ(levels.levelStates, before);
    // Four come from the loop and the fifth from SetStarCurrentLevel, which reports a bad
    // currentIndex through the same message.
    EXPECT_EQ(log.Count("SetLevelStar: level index"), 5u);
    EXPECT_EQ(log.Count("SetLevelUnlock: level index"), 4u);
}

TEST_F(CatalogueTest, CurrentLevelStarsAndLastPlayed) {
    levels.currentIndex = 1;
    levels.SetStarCurrentLevel(3);
    // Copies currentIndex into the progress record, so it has to follow the choice of level.
    levels.SetLastPlayIndex();
    EXPECT_EQ(levels.levelStates[1], Unlocked(3));
    EXPECT_EQ(progress.LastPlayLevel, 1);
}

TEST_F(CatalogueTest, NextLevelStepsTable) {
    struct Case {
        int current;
        int bestBefore;
        int nextIndex;
        int bestAfter;
    };
    // The columns are the current index, the best before, the expected next index and the expected
    // best after. In the last row an index of -4 leads to level index 0 and leaves the best at 0.
    const Case cases[] = {
        {0, 0, 1, 1}, // passing level index i raises the best to i + 1
        {0, 2, 1, 2}, // unless it is already higher
        {1, 1, 2, 2},
        {2, 1, 2, 2}, // the last level stays the last, and is unlocked again
        {2, 2, 2, 2},
        {-4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // An empty stored array locks all the levels, so the one found unlocked below must have
        // been opened by SetUnlockNextLevel.
        levels.InitLevelStates(std::vector<LevelState>{});
        progress.BestPassLevel = c.bestBefore;
        levels.currentIndex = c.current;
        levels.SetUnlockNextLevel();
        EXPECT_EQ(progress.BestPassLevel, c.bestAfter);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(levels.levelStates[i].IsUnlock, i == c.nextIndex) << i;
        // Checked before SetPlayNext, which moves currentIndex and with it what counts as next.
        EXPECT_EQ(levels.GetNext(), levels.GetAtIndex(c.nextIndex));
        levels.SetPlayNext();
        EXPECT_EQ(levels.currentIndex, c.nextIndex);
    }
}

TEST_F(CatalogueTest, ReplacementLevelUntilCleared) {
    auto replacement = std::make_shared<LevelData>();
    replacement->name = "replacement";
    replacement->Star2Score = 1;
    replacement->Star3Score = 2;
    levels.currentIndex = 1;
    // While this is set it stands in for the catalogue's level at currentIndex, for scoring as
    // well.
    levels.currentNewLevel = replacement;
    EXPECT_EQ(levels.GetCurrent(), replacement);
    // Score 2 reaches the replacement's 3-star limit of 2. Level 2 of the catalogue needs 300
    // points for even two stars, so this shows which limits were used.
    progress.SetScoreLevel(2, levels);
    EXPECT_EQ(progress.StarLevel, 3);
    levels.currentNewLevel = nullptr;
    EXPECT_EQ(levels.GetCurrent(), levels.GetAtIndex(1));
    progress.SetScoreLevel(400, levels); // 2 stars from 300 on level 2
    EXPECT_EQ(progress.ScoreLevel, 400);
    EXPECT_EQ(progress.StarLevel, 2);
}

TEST_F(CatalogueTest, StarsListOmitsUnwonLevelsAndIsOneObject) {
    levels.SetLevelStar(0, 3);
    levels.SetLevelStar(2, 1);
    const std::vector<int>& list = levels.GetStarsList();
    // Level index 1 has no stars and is left out, so a position in this list is not a level index.
    EXPECT_EQ(list, (std::vector<int>{3, 1}));
    levels.SetLevelStar(1, 2);
    // The same vector is handed out again, so a caller that keeps the reference sees its contents
    // change and must copy it to keep a snapshot. Entries follow level order, not the order in
    // which the stars were won.
    EXPECT_EQ(&levels.GetStarsList(), &list);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST_F(CatalogueTest, UnlockAllOnlyWhenSwitchedOn) {
    levels.CheckUnlockAll();
    EXPECT_EQ(levels.levelStates[2], Locked());
    levels.isUnlockAll = true;
    levels.CheckUnlockAll();
    for (const LevelState& state : levels.levelStates) EXPECT_TRUE(state.IsUnlock);
}

TEST(CatalogueFolderTest, CountsTheLevelNamesAndReadsALevelWhenAskedFor) {
    glimmer_test::TempDir temp;
    const auto folder = temp / "Level-2";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(ASSETS / "Level-2" / "Level 1.json", folder / "Level 1.json");
    std::filesystem::copy_file(ASSETS / "Level-2" / "Level 3.json", folder / "Level 3.json");
    // Broken on purpose: it still counts as a level by its name, and the fault shows up when it is
    // loaded.
    std::ofstream(folder / "Level 2.json") << "{broken";
    std::ofstream(folder / "Other.json") << R"({"a":1})";
    std::ofstream(folder / "notes.txt") << "not a level";
    glimmer_test::ScopedAssetRoot root(temp.Path());
    GameProgressData progress;
    ListLevelsData levels(progress);
    engine::LogCapture log;
    levels.InitLevelStates(std::nullopt);
    EXPECT_EQ(levels.levelStates.size(), 3u); // "Level 1" to "Level 3"; "Other" is no level name
    EXPECT_TRUE(log.Lines().empty());         // nothing was read to count them
    // The unreadable level gives null but keeps its place, so index 2 is still "Level 3".
    EXPECT_FALSE(levels.GetAtIndex(1));
    EXPECT_TRUE(log.Contains("Asset is not valid JSON: Level-2/Level 2"));
    EXPECT_EQ(levels.GetAtIndex(2)->name, "Level 3");
    EXPECT_EQ(levels.GetAtIndex(0)->name, "Level 1");
}

TEST(CatalogueFolderTest, EmptyCatalogueDoesNothingHarmful) {
    glimmer_test::TempDir temp;
    glimmer_test::ScopedAssetRoot root(temp.Path());
    GameProgressData progress;
    ListLevelsData levels(progress);
    engine::LogCapture log;
    // The folder holds no levels, so there is no valid index at all. The calls below must cope
    // with that and leave currentIndex and the best passed level at 0.
    levels.InitLevelStates(std::nullopt);
    EXPECT_TRUE(levels.levelStates.empty());
    levels.SetUnlockNextLevel();
    levels.SetPlayNext();
    levels.SetStarCurrentLevel(2);
    EXPECT_FALSE(levels.GetNext());
    EXPECT_FALSE(levels.GetCurrent());
    EXPECT_EQ(levels.currentIndex, 0);
    EXPECT_EQ(progress.BestPassLevel, 0);
    EXPECT_TRUE(levels.GetStarsList().empty());
}
