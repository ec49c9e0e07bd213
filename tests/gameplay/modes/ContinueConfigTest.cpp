// The continue offers as authored, and offers that cannot be trusted.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Debug.h"
#include "gameplay/modes/ContinueConfig.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

using namespace Nalvo2;

TEST(ContinueConfigTest, TheGamesOffersHaveAContentForEachOfThreeContinues) {
    // No name is passed and no asset root is set, so this reads the default offers from the
    // default place.
    auto offers = LoadContinueConfigs();
    ASSERT_TRUE(offers);
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(offers->empty());
    for (const ContinueConfig& offer : *offers) {
        EXPECT_GT(offer.TimeWait, 0.0f);
        ASSERT_EQ(offer.Contents.size(), 3u);
        for (const ContinueContent& c : offer.Contents) {
            EXPECT_GT(c.DestroyRow, 0);
            EXPECT_GT(c.Price, 0);
            EXPECT_FALSE(c.Title.empty());
        }
    }
}

TEST(ContinueConfigTest, BrokenOffersAreRefusedWithALogLine) {
    glimmer_test::TempDir dir;
    // The offer's wait time is fine; a single negative row count is enough to have the whole file
    // refused.
    std::ofstream(dir / "Negative.json") << R"([{"TimeWait": 5, "Contents": [{"DestroyRow": -1}]}])";
    std::ofstream(dir / "WrongType.json") << R"([{"TimeWait": "soon"}])";
    std::ofstream(dir / "NotAList.json") << R"({"TimeWait": 5})";
    glimmer_test::ScopedAssetRoot root(dir.Path());
    // "Missing" has no file in the folder and must fail like the broken ones.
    for (const char* name : {"Negative", "WrongType", "NotAList", "Missing"}) {
        // A new capture for each name, so a line logged for one file cannot satisfy the check for
        // the next.
        engine::LogCapture log;
        EXPECT_FALSE(LoadContinueConfigs(name)) << name;
        EXPECT_FALSE(log.Lines().empty()) << name;
    }
}
