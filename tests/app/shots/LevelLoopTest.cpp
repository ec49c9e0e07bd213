// A player's Level loop from the menu, headless, with nothing but presses of the screens'
// buttons and drags of the aim: Play, a won level 1 and its clear panel, Next, a lost level 2
// continued once for rubies, lost again and declined, the fail panel, Retry; then a restart,
// whose Play resumes at level 2. Rubies and stars are checked at each step.
#include "tests/app/shots/GameShotFixture.h"

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/SceneRecords.h"
#include "engine/object/World.h"
#include "screens/level/ContinuePopup.h"
#include "screens/level/LevelPlayButton.h"
#include "screens/level/LevelResults.h"
#include "screens/look/Layouts.h"
#include "tests/support/PressButton.h"

namespace {

class LevelLoopTest : public glimmer_test::GameShotTest {
protected:
    LevelLoopTest() {
        level_ = 0; // the menu first
        firstRun_ = false;
    }
    // Level 1: three one-point bricks over the middle, won in a few shots. Level 2: two rows no shot can
    // break, so it is lost, and lost again after the continue cleared the lower one.
    void WriteAssets() override {
        nlohmann::json easy = {{"Star2Score", 1}, {"Star3Score", 2}, {"ObsData", nlohmann::json::array()}};
        nlohmann::json hard = {{"Star2Score", 100}, {"Star3Score", 200}, {"ObsData", nlohmann::json::array()}};
        for (int col = -4; col <= 4; ++col) {
            if (col >= -1 && col <= 1) easy["ObsData"].push_back({{"TypeID", 0}, {"Row", 6}, {"Col", col}, {"HitPoint", 1}});
            hard["ObsData"].push_back({{"TypeID", 0}, {"Row", 3}, {"Col", col}, {"HitPoint", 900}});
            hard["ObsData"].push_back({{"TypeID", 0}, {"Row", 6}, {"Col", col}, {"HitPoint", 900}});
        }
        std::ofstream(assets_ / "Level-2" / "Level 1.json") << easy.dump();
        std::ofstream(assets_ / "Level-2" / "Level 2.json") << hard.dump();
    }
    template <class T>
    static T* Find() {
        return engine::World::Current().FindObjectOfType<T>(true);
    }
    static void Press(engine::GameObject* button) {
        ASSERT_TRUE(button);
        Step(30); // its popup scales in first
        glimmer_test::PressButton(button, [] { Step(); });
    }
    static bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) Step();
        return condition();
    }
    // Shots at the middle of the board until `done`, each waiting for the aim; false when it never came.
    bool ShootUntil(const std::function<bool()>& done, int maxShots = 40) {
        for (int shot = 0; shot < maxShots && !done(); ++shot) {
            if (!StepUntil([&] { return done() || AimWaiting(); }, 60 * 60)) return false;
            if (done()) break;
            Step(2);
            const engine::Vector3 start = app::CurrentBoard().aim->StartPoint();
            // Left, middle and right of the middle bricks in turn.
            const float x = 0.5f * static_cast<float>(shot % 3 - 1);
            const engine::Vector3 toMiddle = engine::Vector3{x, 0.9f, 0.0f} - start;
            const engine::Vector3 point = start + toMiddle * (1.5f / toMiddle.magnitude());
            HoldAim(point);
            Pointer(engine::PointerKind::Up, point);
            Step(10);
        }
        return StepUntil(done, 60 * 60);
    }
    static engine::GameObject* Part(engine::GameObject* popup, const char* path) {
        engine::Transform* t = Nalvo2::Layouts::Find(popup->transform(), path);
        return t ? t->gameObject() : nullptr;
    }
    static int Rubies() { return app::Records().userData.Ruby; }
};

TEST_F(LevelLoopTest, FromTheMenuThroughAWinALossAContinueAndARetry) {
    Step(90);
    auto* play = Find<Nalvo2::LevelPlayButton>();
    auto* results = Find<Nalvo2::LevelResults>();
    auto* offer = Find<Nalvo2::ContinuePopup>();
    ASSERT_TRUE(play && results && offer);
    ASSERT_TRUE(play->gameObject()->activeInHierarchy()) << "the menu comes first";
    EXPECT_EQ(play->m_LevelText->text(), "LEVEL 1");
    const int rubies = Rubies();
    offer->m_IsVideoLoaded = [] { return false; }; // the offers of this game are paid ones

    Press(play->gameObject());
    ASSERT_TRUE(ShootUntil([&] { return results->IsClearShown(); })) << "level 1 is won";
    EXPECT_EQ(results->m_LevelClear->m_StageIndex->text(), "Level 1");
    Step(60);
    EXPECT_EQ(results->m_LevelClear->StarsLit(), 3);
    EXPECT_EQ(app::Records().listLevels.levelStates[0].Star, 3);
    EXPECT_TRUE(app::Records().listLevels.levelStates[1].IsUnlock);
    EXPECT_EQ(results->m_LevelClear->m_Ruby->text(), std::to_string(rubies));

    Press(results->m_LevelClear->m_NextBtn.Get());
    ASSERT_TRUE(StepUntil([] { return AimWaiting(); }, 600)) << "Next plays level 2";
    EXPECT_EQ(app::Records().listLevels.currentIndex, 1);
    EXPECT_FALSE(results->IsClearShown());

    ASSERT_TRUE(ShootUntil([&] { return offer->IsOpen(); })) << "level 2 is lost";
    Press(offer->m_ContinueRuby.Get());
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(Rubies(), rubies - 50) << "the first continue's price";

    ASSERT_TRUE(ShootUntil([&] { return offer->IsOpen(); })) << "and lost again";
    EXPECT_EQ(offer->m_ContinueCountOld->m_Price->text(), "100");
    Press(Part(offer->m_ContinuePopupOld.Get(), "Panel/NoThanks"));
    ASSERT_TRUE(StepUntil([&] { return results->IsFailShown(); }, 600)) << "declined: the fail panel";
    EXPECT_EQ(results->m_LevelFail->m_StageIndex->text(), "Level 2");
    EXPECT_EQ(results->m_LevelFail->m_Ruby->text(), std::to_string(rubies - 50));
    Draw();

    Press(results->m_LevelFail->m_RetryBtn.Get());
    ASSERT_TRUE(StepUntil([] { return AimWaiting(); }, 600)) << "Retry plays level 2 again";
    EXPECT_EQ(app::Records().listLevels.currentIndex, 1);
    EXPECT_FALSE(results->IsFailShown());
    EXPECT_EQ(Rubies(), rubies - 50);

    // A restart: the saved data read again into fresh records, the menu first.
    app::ResetRecords();
    engine::SceneManager::LoadSceneNow(app::GAME_SCENE);
    Step(90);
    play = Find<Nalvo2::LevelPlayButton>();
    ASSERT_TRUE(play && play->gameObject()->activeInHierarchy());
    EXPECT_EQ(play->m_LevelText->text(), "LEVEL 2");
    EXPECT_EQ(Rubies(), rubies - 50);
    EXPECT_EQ(app::Records().listLevels.levelStates[0].Star, 3);
    Press(play->gameObject());
    ASSERT_TRUE(StepUntil([] { return AimWaiting(); }, 600));
    EXPECT_EQ(app::Records().listLevels.currentIndex, 1) << "the best level reached, not level 1";
}

} // namespace
