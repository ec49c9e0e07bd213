/*
 * Keeps a line of UTF-8 text within the content type's rules and the character limit, and shows it
 * through a label and a placeholder. Text from code and from the keyboard both pass through
 * Filtered, which asks Accept about one character at a time. A change is stored and shown before
 * the listeners hear of it, so they find the field up to date. Typing and deleting need focus,
 * which DeactivateInputField takes away while reporting the end of the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/object/Instantiate.h"

namespace engine {
namespace {

// Length of the UTF-8 sequence led by `lead`, 0 when it can't lead one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The next whole character at `i`; broken sequences are skipped.
bool NextCharacter(std::string_view s, size_t& i, std::string_view& out) {
    while (i < s.size()) {
        size_t n = SequenceLength(static_cast<unsigned char>(s[i]));
        // The sequence must fit in what is left, so a character cut off at the end of the input
        // doesn't cause a read past it.
        bool ok = n > 0 && i + n <= s.size();
        for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            // Moves on by one byte, not by the expected length, so a good character after a broken
            // lead is still found: in the bytes C3 41, C3 is dropped and "A" returned.
            ++i;
            continue;
        }
        out = s.substr(i, n);
        i += n;
        return true;
    }
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsLower(c) || IsUpper(c); }

// What character `ch` becomes at the end of `base` (empty: refused).
std::string Accept(InputContentType type, const std::string& base, std::string_view ch) {
    const bool ascii = ch.size() == 1;
    const char c = ch[0];
    if (ascii && static_cast<unsigned char>(c) < 0x20) return {}; // one line: no breaks or controls
    const char prev = base.empty() ? '\0' : base.back();
    switch (type) {
    case InputContentType::Standard:
    case InputContentType::Autocorrected:
    case InputContentType::Password: return std::string(ch);
    case InputContentType::IntegerNumber:
        // The minus is accepted before any digit exists, so the text can be a lone "-" and code
        // that parses it must cope with that.
        if (ascii && (IsDigit(c) || (c == '-' && base.empty()))) return std::string(ch);
        return {};
    case InputContentType::Pin: return ascii && IsDigit(c) ? std::string(ch) : std::string();
    case InputContentType::DecimalNumber:
        if (ascii && (IsDigit(c) || (c == '-' && base.empty()) || (c == '.' && base.find('.') == std::string::npos)))
            return std::string(ch);
        return {};
    case InputContentType::Alphanumeric: return ascii && (IsLetter(c) || IsDigit(c)) ? std::string(ch) : std::string();
    case InputContentType::Name: {
        if (!ascii) return std::string(ch); // letters of other scripts are taken as they are
        const bool wordStart = base.empty() || prev == ' ';
        if (IsLetter(c)) {
            // Case follows from the character before, so "maRY" becomes "Mary". After an
            // apostrophe it is left as typed, and both "O'Neil" and "O'neil" can stand.
            if (wordStart && IsLower(c)) return std::string(1, static_cast<char>(c - 'a' + 'A'));
            if (!wordStart && prev != '\'' && IsUpper(c)) return std::string(1, static_cast<char>(c - 'A' + 'a'));
            return std::string(ch);
        }
        // A space or apostrophe can't come first or follow another of either; a single trailing
        // space does stay.
        if ((c == ' ' || c == '\'') && !wordStart && prev != '\'') return std::string(ch);
        return {};
    }
    case InputContentType::EmailAddress: {
        if (!ascii) return {};
        static constexpr std::string_view SPECIAL = "!#$%&'*+-/=?^_`{|}~";
        if (IsLetter(c) || IsDigit(c) || SPECIAL.find(c) != std::string_view::npos) return std::string(ch);
        if (c == '@' && base.find('@') == std::string::npos) return std::string(ch);
        if (c == '.' && prev != '.' && !base.empty()) return std::string(ch);
        return {};
    }
    }
    return {};
}

} // namespace

size_t InputField::CharacterCount(std::string_view text) {
    size_t i = 0, n = 0;
    std::string_view ch;
    while (NextCharacter(text, i, ch)) ++n;
    return n;
}

std::string InputField::Filtered(std::string_view input, std::string base) const {
    size_t count = CharacterCount(base);
    size_t i = 0;
    std::string_view ch;
    while (NextCharacter(input, i, ch)) {
        // Only accepted characters count towards the limit: with a limit of 3 and whole numbers,
        // "a1b2c3" gives "123". A `base` already at the limit comes back unchanged.
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        std::string accepted = Accept(contentType_, base, ch);
        if (accepted.empty()) continue;
        base += accepted;
        ++count;
    }
    return base;
}

void InputField::Set(std::string_view text, bool notify) {
    std::string next = Filtered(text, std::string());
    // The comparison is made after filtering, so setting "12a" on a number field that holds "12"
    // raises no event.
    if (next == text_) return;
    text_ = std::move(next);
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view text) { Set(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Set(text, false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(std::string(text_), true);
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    Set(std::string(text_), true);
    // Set returns early when the text passes the new type unchanged, yet the masking may differ,
    // so the label is refreshed here as well.
    ShowText();
}

void InputField::SetTextComponent(Text* label) {
    textComponent_ = Ref<Text>(label);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = Ref<Graphic>(g);
    ShowText();
}

void InputField::ShowText() {
    if (Text* label = textComponent_.Get()) {
        const bool masked = contentType_ == InputContentType::Password || contentType_ == InputContentType::Pin;
        // Stars are counted by character, so a two-byte letter shows as one star.
        label->SetText(masked ? std::string(CharacterCount(text_), '*') : text_);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Focus is dropped before the event, so a listener that submits or deactivates again stops at
    // the check above and the event isn't raised twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(std::string_view typed) {
    if (!focused_) return;
    std::string next = Filtered(typed, text_);
    if (next == text_) return;
    text_ = std::move(next);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // From the last byte, step back over continuation bytes to the lead byte, so a whole character
    // goes. For "a" followed by a two-byte letter, the cut moves from 2 to 1 and leaves "a".
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.erase(cut);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    data.Use();
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

std::unique_ptr<Component> InputField::Clone() const {
    auto copy = std::make_unique<InputField>(*this);
    // The copy constructor takes the focus along; without this, the clone of a field being edited
    // would start out focused.
    copy->focused_ = false;
    return copy;
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    // Each Ref member needs its own line here, after the base class has remapped its own.
    map.Remap(textComponent_);
    map.Remap(placeholder_);
}

} // namespace engine
