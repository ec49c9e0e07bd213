/*
 * Shows and hides the nickname entry, binds its confirm action and judges the typed text. IsNameOK
 * decodes the trimmed entry with CodePoints, tests the characters with IsLetterOrDigit and hands
 * the first failure to Refuse, which logs it and alerts the player. No result is kept: each check
 * reads the input field afresh.
 */
#include "services/login/LoginGuestPopup.h"

#include <locale.h>
#include <wctype.h>

#include <optional>
#include <vector>

#include "engine/device/NativeAlert.h"
#include "engine/log/Debug.h"
#include "services/ServiceText.h"

namespace Root {
namespace {

// The text's code points; none when it is not valid UTF-8.
std::optional<std::vector<char32_t>> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; a stray continuation byte or a lead
        // of 0xf8 and up gives 0 and is rejected.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The mask strips the length marker: for 0xc3 0xa9 it keeps 3, and the loop below makes (3
        // << 6) | 0x29 = 0xe9.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return std::nullopt;
            point = (point << 6) | (next & 0x3f);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// Letters and digits of any script, as the Unicode tables of the C library's UTF-8 locale say.
bool IsLetterOrDigit(char32_t point) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    // newlocale yields null when the locale is missing; every non-ASCII point then counts as no
    // letter.
    if (point < 0x80 || !utf8)
        return (point >= 'a' && point <= 'z') || (point >= 'A' && point <= 'Z') || (point >= '0' && point <= '9');
    return iswalnum_l(static_cast<wint_t>(point), utf8) != 0;
}

bool Refuse(const char* title, const char* message) {
    engine::Debug::Log(message);
    engine::NativeAlert::Show(title, message, "Ok");
    return false;
}

} // namespace

void LoginGuestPopup::Show() { gameObject()->SetActive(true); }
void LoginGuestPopup::Hide() { gameObject()->SetActive(false); }

void LoginGuestPopup::SetOnConfirm(std::function<void()> action) {
    if (engine::Button* button = btnConfirm.Get()) {
        // Without this, a second call would leave the earlier action in place and one press would
        // run both.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

bool LoginGuestPopup::IsNameOK() const {
    const std::string name = TrimText(inputField ? inputField->text() : std::string());
    if (name.empty()) return Refuse("Sorry!", "Nickname cannot be empty.");
    const std::optional<std::vector<char32_t>> points = CodePoints(name);
    // The message names 12 as the greatest length, so 12 is checked too.
    const size_t length = points ? points->size() : name.size();
    // Six two-byte letters count as 6 here, not 12; text that cannot be decoded is measured in
    // bytes.
    if (length < MIN_LENGTH || length > MAX_LENGTH)
        return Refuse("Invalid", "Your nickname must be between 6 and 12 characters.");
    if (!points) return Refuse("Invalid", "Your nickname must contain only letter or digit.");
    for (char32_t point : *points)
        if (!IsLetterOrDigit(point)) return Refuse("Invalid", "Your nickname must contain only letter or digit.");
    // A separate pass, so that a symbol anywhere in the name is reported before a non-ASCII
    // letter.
    for (char32_t point : *points)
        if (point >= 0x80) return Refuse("Invalid", "Your nickname must contain only alphabet characters.");
    return true;
}

} // namespace Root
