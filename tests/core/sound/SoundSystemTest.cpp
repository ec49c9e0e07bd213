/*
 * Checks that a ball hit sounds only for an id with a SoundComponent in MapSound, and that a
 * SoundSystem with no source or clip data takes plays without failing.
 */
#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/obstacles/ObstacleComponents.h"
#include "tests/support/RecordingSystems.h"

using namespace Nalvo2;

TEST(SoundSystemTest, ABallHitSoundsOnlyForObstaclesWithTheSoundPart) {
    Components::Init();
    Components::MapSound->Add(1, std::make_shared<SoundComponent>("Sounds/Ball Hit"));
    glimmer_test::Journal journal;
    glimmer_test::RecordingSound sound(journal);
    sound.PlayAudioBallHit(1);
    sound.PlayAudioBallHit(2);
    EXPECT_EQ(journal, glimmer_test::Journal{"sound hit"});
    SoundSystem silent; // until the sound controller fills it in, every play is silent
    silent.PlayAudioBallHit(1);
    silent.PlayBrickExplose();
}
