#pragma once
// The text forms of stored numbers and flags, shared by the secure store (which keeps every
// value as text) and the remote configuration (whose values arrive as text).
#include <optional>
#include <string>
#include <string_view>

namespace Root {

// Decimal integer, surrounding spaces and a leading '+' allowed; none when out of range.
std::optional<int> ParseInt(std::string_view text);
// Decimal or exponent form; none for anything else, including NaN and infinities.
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case.
std::optional<bool> ParseBoolWord(std::string_view text);

std::string IntText(int value);
// The shortest text that reads back as exactly the same float.
std::string FloatText(float value);
std::string BoolWord(bool value);

} // namespace Root
