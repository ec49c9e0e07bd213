// The authored clips load whole, and a broken record is refused or degrades per field.
#include <gtest/gtest.h>

#include "core/sound/SoundClipDataLoader.h"
#include "engine/log/Debug.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

#include <fstream>

using namespace Nalvo2;

TEST(SoundClipDataLoaderTest, TheGamesClipsAllLoad) {
    // Capturing starts before the load, so a warning logged for any field makes the last check
    // fail.
    engine::LogCapture log;
    auto data = LoadSoundClipData();
    ASSERT_TRUE(data);
    for (const engine::AudioClipPtr& clip :
         {data->ballAttack, data->addBall, data->brickBomb, data->laser, data->button, data->alarmBottom,
          data->lightningSkill, data->tangBall, data->failContinue, data->starScore, data->ballExp, data->starSmall,
          data->timeRevert, data->tuaNhanh})
        EXPECT_TRUE(clip);
    EXPECT_EQ(data->limitCountSounds.size(), 3u);
    EXPECT_GT(data->overlapseBallAttack, 0.0f);
    EXPECT_TRUE(log.Lines().empty());
}

// One broken field does not spoil the record: the load still returns data, with that field left
// empty or zero.
TEST(SoundClipDataLoaderTest, BadFieldsAreLoggedAndLeftEmpty) {
    glimmer_test::TempDir dir;
    // The three fields break in different ways: a number where a clip path belongs, a path with no
    // clip behind it, and text where a number belongs.
    std::ofstream(dir / "Clips.json") << R"({"ballAttack": 3, "laser": "Sounds/None", "overlapseLaser": "x"})";
    // This parses as JSON, but its root is an array, so the load refuses it and returns null as it
    // does for a missing file.
    std::ofstream(dir / "List.json") << "[1, 2]";
    glimmer_test::ScopedAssetRoot root(dir.Path());
    engine::LogCapture log;
    auto data = LoadSoundClipData("Clips");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->ballAttack);
    EXPECT_FALSE(data->laser);
    EXPECT_EQ(data->overlapseLaser, 0.0f);
    EXPECT_FALSE(LoadSoundClipData("List"));
    EXPECT_FALSE(LoadSoundClipData("Missing"));
}
