#pragma once
// A one-line text entry. What may be typed depends on the content type; the character limit
// counts characters, not bytes. The label shows the text (masked for passwords and pins) and the
// placeholder shows while it is empty. Editing ends on submit or when focus goes, which the
// end-edit listeners hear.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

enum class InputContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8
};

class InputField : public Selectable, public IPointerClickTarget {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered by the content type and cut at the limit, like typed text.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int characterLimit() const { return characterLimit_; }
    // 0 for no limit; the text is cut at once.
    void SetCharacterLimit(int limit);
    InputContentType contentType() const { return contentType_; }
    void SetContentType(InputContentType type);

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* label);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing; the end-edit listeners hear the text.
    void DeactivateInputField();
    // Keyboard input while focused: characters are filtered one by one.
    void TypeText(std::string_view typed);
    void Backspace();
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

    // How many characters (UTF-8 code points) `text` holds.
    static size_t CharacterCount(std::string_view text);

private:
    std::string Filtered(std::string_view input, std::string base) const;
    void Set(std::string_view text, bool notify);
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;
    InputContentType contentType_ = InputContentType::Standard;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

} // namespace engine
