/*
 * Converts numbers and flags to text and back. The number parsers trim, drop a leading plus and
 * then require from_chars to consume everything that is left, so "12px" is refused as a whole and
 * not read as 12.
 */
#include "services/ValueText.h"

#include <charconv>
#include <cmath>

namespace Root {
namespace {

// The result is a view into the caller's text, valid only as long as that text.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string_view WithoutPlus(std::string_view text) {
    // from_chars takes a minus but no plus, so "+5" becomes "5" here. "+-5" and "++5" keep their
    // signs and are refused later.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    text = WithoutPlus(Trim(text));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int sets error, and trailing characters leave end short of the text's
    // end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = WithoutPlus(Trim(text));
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> ParseBoolWord(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::string IntText(int value) { return std::to_string(value); }

std::string FloatText(float value) {
    char buffer[64];
    // Without a precision to_chars writes the shortest exact form, such as "0.1" for 0.1f, which
    // fits the buffer easily.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string BoolWord(bool value) { return value ? "True" : "False"; }

} // namespace Root
