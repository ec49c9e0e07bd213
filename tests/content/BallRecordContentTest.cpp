// The authored ball records: the four modes' settings, the skin catalogue and the current skin.
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "gameplay/balls/BallRecordLoader.h"

using namespace Nalvo2;

// The capture is created before the loader, so whatever is logged during the loads is held until
// the end of the test.
TEST(BallRecordContentTest, EveryModeHasBallAndAimSettings) {
    engine::LogCapture log;
    BallRecordLoader loader;
    for (const char* path : {BallRecordLoader::LEVEL_MODE_DATA, BallRecordLoader::CLASSIC_MODE_DATA,
                             BallRecordLoader::BALLS100_MODE_DATA, BallRecordLoader::RAPID_MODE_DATA}) {
        auto mode = loader.LoadGameModeData(path);
        ASSERT_TRUE(mode) << path;
        const BallData& b = mode->ballData;
        // Counts other than the base start at 0: the game writes them as it plays.
        EXPECT_EQ(b.NumberBallsBonus + b.NumberBallsSkill + b.NumberBallLineDown + b.NumberBallsFromSkin +
                      b.NumberBallPreview,
                  0)
            << path;
        // Equal speeds pass; only a SpeedX below Speed is refused.
        EXPECT_GE(b.SpeedX, b.Speed) << path;
        EXPECT_FALSE(mode->ballLineData.IsGoldenAim()) << path << ": records start with the normal aim";
        EXPECT_EQ(mode->ballLineData.ReflectCountMax, 1) << path;
    }
    // The results are used without a null check because the loop has already asserted that these
    // same paths load, and a failed assertion leaves the test.
    EXPECT_EQ(loader.LoadGameModeData(BallRecordLoader::CLASSIC_MODE_DATA)->ballData.NumberBalls, 1);
    EXPECT_EQ(loader.LoadGameModeData(BallRecordLoader::BALLS100_MODE_DATA)->ballData.NumberBalls, 100);
    // Any captured line is a failure, so a record that loads but logs a complaint on the way does
    // not pass.
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

// Ties two separately loaded records together: entry 0 of the catalogue must be free, have the
// reference size and name the same sprite and templates as the current skin. Changing the skin in
// one record means changing the other.
TEST(BallRecordContentTest, TheCatalogueStartsWithTheCurrentSkin) {
    engine::LogCapture log;
    BallRecordLoader loader;
    auto infos = loader.LoadBallInfos();
    auto current = loader.LoadBallsTemplateData();
    ASSERT_TRUE(infos);
    ASSERT_TRUE(current);
    const BallInfo& first = infos->BallInfo.at(0);
    EXPECT_EQ(first.Price, 0);
    EXPECT_EQ(first.Size, BallData::REFERENCE_SKIN_SIZE);
    EXPECT_EQ(current->currentSprite, first.Sprite);
    EXPECT_EQ(current->ballTemplate, first.BallTemplate);
    EXPECT_EQ(current->ballPreviewTemplate, first.BallPreviewTemplate);
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

TEST(BallRecordContentTest, TheBallPictureIsAsWideAsTheBall) {
    BallRecordLoader loader;
    auto mode = loader.LoadGameModeData(BallRecordLoader::LEVEL_MODE_DATA);
    ASSERT_TRUE(mode);
    const auto& sprite = *mode->ballData.Template->renderer->sprite;
    // The radius is half the picture's width: a ball of radius 0.25 needs a sprite 0.5 wide, or
    // the ball would look larger or smaller than its radius says.
    EXPECT_FLOAT_EQ(sprite.Size().x, 2 * mode->ballData.Radius);
}
