/*
 * Drives buttons, toggles, sliders and input fields by calling their methods and pointer handlers
 * directly, with no event system between. Most checks collect what listeners hear, in order, and
 * compare it with the state left behind, so a change reported twice or not at all shows up. The
 * rest cover the looks tied to that state: tints, pressed scale, fill and handle anchors, masked
 * text and placeholder. Controls are built on rects from the shared fixture, and their parts are
 * wired up by hand.
 */
#include "UiFixture.h"
#include "engine/object/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

TEST_F(UiTest, ButtonClicksOnlyWhileInteractable) {
    RectTransform* panel = MakeRect("Panel");
    auto* button = MakeRect("Play", panel)->gameObject()->AddComponent<Button>();
    int clicks = 0;
    int id = button->onClick.AddListener([&] { ++clicks; });
    // The one click that counts. Those after it are each stopped by a different cause: the
    // button's own flag, a group above it, an inactive object and a removed listener. Each block
    // is lifted before the next is tried.
    button->Click();
    button->SetInteractable(false);
    button->Click();
    button->SetInteractable(true);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    button->Click();
    group->SetInteractable(true);
    button->gameObject()->SetActive(false);
    button->Click();
    button->gameObject()->SetActive(true);
    button->onClick.RemoveListener(id);
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ListenersMayChangeTheListWhileHeard) {
    UiEvent<> event;
    std::vector<int> heard;
    event.AddListener([&] {
        heard.push_back(1);
        // Emptying the list from inside a listener must neither destroy the lambda that is running
        // nor cut short the current round: 2 is still heard. The listener added next waits for the
        // second Invoke, which gives 1, 2, 3.
        event.RemoveAllListeners();
        event.AddListener([&] { heard.push_back(3); });
    });
    event.AddListener([&] { heard.push_back(2); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
}

TEST_F(UiTest, ACopiedButtonKeepsItsLookButNotItsListeners) {
    RectTransform* rt = MakeRect("Play");
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddListener([] {});
    // Copying a component copies its whole object and returns the matching component of the copy.
    auto* copy = Instantiate(button);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->onClick.listenerCount(), 0u);
    // A reference within the copied object must point to the copy's own image; left on the old
    // one, the copy would tint the other button.
    EXPECT_EQ(copy->targetGraphic(), copy->gameObject()->GetComponent<Image>());
    EXPECT_NE(dynamic_cast<RectTransform*>(copy->transform()), nullptr);
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    auto* group = MakeRect("Tabs")->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> heard;
    for (const char* name : {"Shop", "Level", "Modes"}) {
        RectTransform* rt = MakeRect(name, group->transform());
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        auto* check = MakeRect("Check", rt)->gameObject()->AddComponent<Image>();
        t->SetGraphic(check);
        t->SetGroup(group);
        // Added after SetGroup, so changes made while joining the group aren't in the list. The
        // name is a pointer to a literal and may be captured by value, whereas the list is shared
        // by reference.
        t->onValueChanged.AddListener([&heard, name](bool on) { heard.push_back(std::string(name) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_FALSE(tabs[1]->isOn()); // joined a group that had one on
    tabs[1]->Click();
    // The tab that goes off is reported before the one that comes on.
    EXPECT_EQ(heard, (std::vector<std::string>{"Shop-", "Level+"}));
    EXPECT_FALSE(tabs[0]->graphic()->enabled());
    tabs[1]->Click(); // the only one on can't be switched off
    EXPECT_TRUE(tabs[1]->isOn());
    // From here on a click on the lit tab may leave the group with none on.
    group->SetAllowSwitchOff(true);
    tabs[1]->Click();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, SliderClampsRoundsAndTellsOnlyChanges) {
    RectTransform* track = MakeRect("Track", nullptr, {200, 20});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = MakeRect("Fill", track);
    RectTransform* handle = MakeRect("Handle", track, {20, 20});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // The range is now -1 to 1, so value 0 lies in the middle and normalised and plain values
    // can't be confused.
    slider->SetMinValue(-1);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(7);
    // The repeated 0.5 is silent, and 7 is heard as the clamped 1.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
    slider->SetValue(0.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.5f);
    slider->SetWholeNumbers(true);
    // Rounds to the nearest whole number, 0, which is also the value it already had.
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    // A press at three quarters of the track, screen pixels as world units.
    slider->SetWholeNumbers(false);
    PointerEventData press;
    // The track is 200 wide around the origin, so x = 50 is (50 + 100) / 200 = 0.75 of the way,
    // and -1 + 0.75 * 2 = 0.5.
    press.position = {50, 0};
    slider->OnPointerDown(press);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    slider->SetDirection(SliderDirection::RightToLeft);
    // The same point now counts from the right: 0.25 of the way, value -0.5. The fill hangs on the
    // right edge and so begins at 0.75.
    slider->OnDrag(press);
    EXPECT_FLOAT_EQ(slider->value(), -0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
}

TEST_F(UiTest, InputFieldFiltersByContentTypeAndLimit) {
    auto* field = MakeRect("Name")->gameObject()->AddComponent<InputField>();
    struct Case {
        InputContentType type;
        int limit;
        const char* typed;
        const char* text;
    };
    // What is dropped depends on what came before: a minus is kept only at the front, and a second
    // point or a second @ is left out. Name trims leading spaces, joins double ones and sets the
    // case. In the limit case the accented letter is two bytes but one character, so four
    // characters come to five bytes.
    const Case cases[] = {
        {InputContentType::Standard, 0, "Hello\nworld", "Helloworld"},
        {InputContentType::Standard, 4, "h\xC3\xA9llo", "h\xC3\xA9ll"}, // the limit counts characters
        {InputContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {InputContentType::DecimalNumber, 0, "3.1.4", "3.14"},
        {InputContentType::Alphanumeric, 0, "ab_c-1", "abc1"},
        {InputContentType::Name, 0, "  jOHN  smith's", "John Smith's"},
        {InputContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
        {InputContentType::Pin, 0, "-12x3", "123"},
        {InputContentType::Standard, 0, "ok\xFF\xFE!", "ok!"}, // broken bytes dropped
    };
    for (const Case& c : cases) {
        // The field is reused, so limit and type are set each time, and before the text that they
        // filter. A limit of 0 means none.
        field->SetCharacterLimit(c.limit);
        field->SetContentType(c.type);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
    }
}

TEST_F(UiTest, InputFieldEditsWhileFocusedAndReportsTheEnd) {
    RectTransform* rt = MakeRect("Nickname");
    auto* field = rt->gameObject()->AddComponent<InputField>();
    auto* label = MakeRect("Text", rt)->gameObject()->AddComponent<Text>();
    auto* placeholder = MakeRect("Placeholder", rt)->gameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    EXPECT_TRUE(placeholder->enabled());
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    field->TypeText("ignored"); // not focused
    EXPECT_EQ(field->text(), "");
    PointerEventData click;
    // The click gives the field its focus; typing before it had no effect.
    field->OnPointerClick(click);
    EXPECT_TRUE(field->isFocused());
    field->TypeText("ab\xC3\xA9");
    // Removes the last character whole, here two bytes; taking a single byte would leave broken
    // text behind.
    field->Backspace();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(label->text(), "ab");
    EXPECT_FALSE(placeholder->enabled());
    // Only the label is masked, one star for each character; the field keeps the real text, as
    // onEndEdit shows below.
    field->SetContentType(InputContentType::Password);
    EXPECT_EQ(label->text(), "**");
    field->Submit();
    // The first Submit ended the editing, so this one reports nothing.
    field->Submit();
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
}

TEST_F(UiTest, AButtonShowsPressedWhileHeldAndDisabledWhileNotInteractable) {
    auto* button = MakeRect("Play")->gameObject()->AddComponent<Button>();
    auto* face = button->gameObject()->AddComponent<Image>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.9f;
    // A scale other than 1 shows that the pressed scale multiplies what is there, 2 * 0.9 = 1.8,
    // and that release brings back 2 and not 1.
    button->transform()->SetLocalScale({2, 2, 1});
    PointerEventData data;
    button->OnPointerDown(data);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(face->stateTint(), button->colors.pressedColor);
    ExpectNear(button->transform()->localScale(), {1.8f, 1.8f, 0.9f});
    button->OnPointerUp(data);
    EXPECT_EQ(face->stateTint(), button->colors.normalColor);
    ExpectNear(button->transform()->localScale(), {2, 2, 1});

    button->SetInteractable(false);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(face->EffectiveColor(), button->colors.disabledColor);
    // A press on a disabled button must not shrink it.
    button->OnPointerDown(data);
    ExpectNear(button->transform()->localScale(), {2, 2, 1});
}

TEST_F(UiTest, AButtonHiddenWhileHeldComesBackReleased) {
    auto* button = MakeRect("Close")->gameObject()->AddComponent<Button>();
    button->pressedScale = 0.9f;
    PointerEventData data;
    button->OnPointerDown(data);
    // No pointer-up reaches the button here, so hiding it has to undo the pressed state and scale.
    // Otherwise it would come back stuck at 0.9.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
    ExpectNear(button->transform()->localScale(), {1, 1, 1});
}
