// The tall-screen layout test: the play area moves and the ad policy hears the variant only on
// screens at least 41/30 as tall as wide, and by the same raise from wherever the scene put it.
#include <gtest/gtest.h>

#include "core/driver/EventController.h"
#include "engine/object/Runtime.h"
#include "engine/render/Screen.h"
#include "services/adpolicy/ABTestController.h"
#include "services/adpolicy/AdsController.h"

using namespace Nalvo2;

namespace {

// A screen size in pixels and whether the play area should move on it.
struct ScreenCase {
    int width, height;
    bool moved;
};

struct TallScreen : ::testing::TestWithParam<ScreenCase> {
    // The runtime and the screen are global, so objects or a size left by one case would reach the
    // next.
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override {
        engine::Screen::Reset();
        engine::Runtime::Reset();
    }
};

TEST_P(TallScreen, OnlyATallScreenMovesThePlayAreaAndTellsTheAdPolicy) {
    // Set before any object exists, so the controllers never see another size.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::GameObject* root = engine::GameObject::Create("EventController");
    root->AddComponent<EventController>();
    engine::GameObject* playArea = engine::GameObject::Create("PlayArea");
    // Starts off zero, so the test can tell a raise added to the position from a fixed position.
    playArea->transform()->SetPosition({0, 0.6f, 0});
    auto* layout = engine::GameObject::Create("ABTestController", root->transform())->AddComponent<ABTestController>();
    layout->m_PlayArea = playArea->transform();
    auto* ads = engine::GameObject::Create("AdsController", root->transform())->AddComponent<AdsController>();
    // This one step has to be enough for the controllers to start and for the variant to travel
    // from the layout to the ad policy.
    engine::Runtime::Step(0.25);
    const engine::Vector3 at = playArea->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, GetParam().moved ? 0.6f + ABTestController::TALL_PLAY_AREA_RAISE.y : 0.6f);
    EXPECT_EQ(ads->abTestBanner, GetParam().moved ? 1 : 0);
}

// The limit 41/30 is about 1.367. 1920/1080 is 1.78 and passes, 2048/1536 is 1.33 and falls just
// short, 30 by 41 sits exactly on the limit and counts as tall, and the last is wider than tall.
INSTANTIATE_TEST_SUITE_P(Screens, TallScreen,
                         ::testing::Values(ScreenCase{1080, 1920, true}, ScreenCase{1536, 2048, false},
                                           ScreenCase{30, 41, true}, ScreenCase{1920, 1080, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
