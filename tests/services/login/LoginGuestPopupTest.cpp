// The nickname popup's name check: the first rule broken is logged and shown in an alert.
#include <gtest/gtest.h>

#include "engine/device/NativeAlert.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "services/login/LoginGuestPopup.h"

using Root::LoginGuestPopup;

namespace {

struct NameCase {
    const char* entered;
    const char* title; // none: accepted
    const char* message;
};

// Runs the check once for each NameCase, with a new popup and an empty alert list each time.
class NicknameCheck : public ::testing::TestWithParam<NameCase> {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        popup = engine::GameObject::Create("LoginGuestPopup")->AddComponent<LoginGuestPopup>();
        popup->inputField = engine::GameObject::Create("Input", std::make_unique<engine::RectTransform>())
                                ->AddComponent<engine::InputField>();
        // SetPresenter hands back the presenter it replaces. The lambda holds this fixture's
        // address, so TearDown must put the old one back before the fixture is destroyed.
        previous = engine::NativeAlert::SetPresenter([this](const engine::AlertMessage& alert) { alerts.push_back(alert); });
    }
    void TearDown() override {
        engine::NativeAlert::SetPresenter(previous);
        engine::Runtime::Reset();
    }

    LoginGuestPopup* popup = nullptr;
    std::vector<engine::AlertMessage> alerts;
    engine::NativeAlert::Presenter previous;
};

// These texts are compared whole with the alert's message, so a change of wording in the popup has
// to be made here too.
constexpr const char* LENGTH = "Your nickname must be between 6 and 12 characters.";
constexpr const char* LETTERS = "Your nickname must contain only letter or digit.";
// Expected for a letter outside the plain alphabet, such as an accented or Cyrillic one, while
// LETTERS is for a character that is neither letter nor digit.
constexpr const char* ALPHABET = "Your nickname must contain only alphabet characters.";

} // namespace

TEST_P(NicknameCheck, TheFirstBrokenRuleIsShownAndTheNameRefused) {
    popup->inputField->SetText(GetParam().entered);
    const bool accepted = popup->IsNameOK();
    EXPECT_EQ(accepted, GetParam().title == nullptr);
    if (accepted) {
        // The early return is needed as well: title and message are null for an accepted name, and
        // a string must not be compared with a null pointer.
        EXPECT_TRUE(alerts.empty());
        return;
    }
    // One alert even when several rules are broken: four spaces are also too short, yet only the
    // empty-name message is shown.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, GetParam().title);
    EXPECT_EQ(alerts[0].message, GetParam().message);
    EXPECT_EQ(alerts[0].button, "Ok");
}

// The rules apply in the order empty, length, letter or digit, alphabet. Outer spaces are trimmed
// first, so "  abcdef  " passes while the inner space of "abc de1" breaks the letter rule. Length
// counts characters, not bytes: the Cyrillic case is five two-byte letters and a digit, 11 bytes
// but 6 characters, and so reaches the alphabet rule. Its literal is split before the 1 because
// the hex escape would otherwise take that digit in.
INSTANTIATE_TEST_SUITE_P(
    Table, NicknameCheck,
    ::testing::Values(NameCase{"", "Sorry!", "Nickname cannot be empty."},
                      NameCase{"    ", "Sorry!", "Nickname cannot be empty."}, NameCase{"abcde", "Invalid", LENGTH},
                      NameCase{"abcdef", nullptr, nullptr}, NameCase{"  abcdef  ", nullptr, nullptr},
                      NameCase{"Player2024ab", nullptr, nullptr}, // 12: the longest
                      NameCase{"Player2024abc", "Invalid", LENGTH}, // 13: past the length the message names
                      NameCase{"abc_de1", "Invalid", LETTERS}, NameCase{"abc de1", "Invalid", LETTERS},
                      NameCase{"abcde\xC3\xA9", "Invalid", ALPHABET},    // six letters, one accented
                      NameCase{"abcd\xC3\xA9", "Invalid", LENGTH},        // five characters, six bytes
                      NameCase{"\xD0\xB8\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA" "1", "Invalid", ALPHABET}, // Cyrillic letters
                      NameCase{"abcde\xE2\x80\x94", "Invalid", LETTERS})); // a dash is no letter

// A plain TEST has no fixture, so it resets the runtime itself at both ends.
TEST(LoginGuestPopupTest, ConfirmRunsOnlyTheLastActionAndShowHideSwitchTheObject) {
    engine::Runtime::Reset();
    auto* popup = engine::GameObject::Create("LoginGuestPopup")->AddComponent<LoginGuestPopup>();
    popup->btnConfirm = engine::GameObject::Create("Confirm", std::make_unique<engine::RectTransform>(),
                                                   popup->gameObject()->transform())
                            ->AddComponent<engine::Button>();
    int first = 0, second = 0;
    popup->SetOnConfirm([&] { ++first; });
    // Replaces the first action instead of joining it, so one click leaves first at 0 and takes
    // second to 1.
    popup->SetOnConfirm([&] { ++second; });
    popup->btnConfirm->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    popup->Hide();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    popup->Show();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    engine::Runtime::Reset();
}
