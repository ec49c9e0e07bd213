// The desktop's Facebook login: the test-account panel drawn over the game by SDL's software
// renderer, answered by a click routed to its buttons like any player's.
#include "GameShotFixture.h"

#include "app/FacebookAccountPanel.h"
#include "engine/object/World.h"
#include "services/hub/ServicesManager.h"
#include "services/login/ILoginService.h"
#include "services/sdk/SdkStubs.h"

namespace {

using glimmer_test::GameShotTest;

class FacebookPanelShot : public GameShotTest {
protected:
    void SetUp() override {
        GameShotTest::SetUp();
        Step(3);
        Root::SdkStubs::Reset();
        Root::SdkStubs::Facebook().SetInitialized(true);
        app::FacebookAccountPanel::Install();
    }
    void TearDown() override {
        Root::SdkStubs::Facebook().SetAccountChooser(nullptr);
        Root::SdkStubs::Reset();
        GameShotTest::TearDown();
    }
    static engine::GameObject* Panel() {
        auto* panel = engine::World::Current().FindObjectOfType<app::FacebookAccountPanel>();
        return panel ? panel->gameObject() : nullptr;
    }
    static engine::GameObject* Part(const std::string& name) { return PartOf(Panel(), name); }
    void SignIn() {
        Nalvo2::ServicesManager::Instance()->LoginFacebook([this](bool ok) { answers.push_back(ok); });
        Step(2);
    }

    std::vector<bool> answers;
};

} // namespace

TEST_F(FacebookPanelShot, ThePanelListsTheTestAccountsOverTheGameAndAClickPicksOne) {
    SignIn();
    ASSERT_TRUE(Panel());
    Draw();
    const engine::Rgba8 panel{0xF4, 0xF1, 0xFB, 255};
    const engine::Rgba8 blue{0x3D, 0x8B, 0xFD, 255};
    engine::GameObject* second = Part("Account 2");
    ASSERT_TRUE(second);
    // The panel's face between the buttons' ends and its own edge.
    const engine::Vector2 margin = MiddleOf(Part("Face")) + engine::Vector2{195, 0};
    EXPECT_TRUE(glimmer_test::Near(AtScreen(margin), panel, 6)) << AtScreen(margin);
    // The button's face beside its centred name, and the name drawn in white on it.
    EXPECT_TRUE(glimmer_test::Near(AtScreen(MiddleOf(second) + engine::Vector2{-150, 0}), blue, 6))
        << AtScreen(MiddleOf(second) + engine::Vector2{-150, 0});
    int white = 0;
    for (int dx = -80; dx <= 80; ++dx) white += glimmer_test::IsWhiteish(AtScreen(MiddleOf(second) + engine::Vector2{float(dx), 0}));
    EXPECT_GT(white, 5);
    // The game beneath is dimmed.
    EXPECT_LT(AtScreen({5, 5}).r + AtScreen({5, 5}).g + AtScreen({5, 5}).b, 3 * 40);

    Click(MiddleOf(second));
    Step(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Root::SdkStubs::Facebook().AccessTokenUserId(), "10000000000002");
    EXPECT_FALSE(Panel());
}

TEST_F(FacebookPanelShot, CancelClosesThePanelAndTheLoginFails) {
    SignIn();
    engine::GameObject* cancel = Part("Cancel");
    ASSERT_TRUE(cancel);
    Click(MiddleOf(cancel));
    Step(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(Root::SdkStubs::Facebook().IsLoggedIn());
    EXPECT_FALSE(Panel());
}
