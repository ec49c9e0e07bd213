#pragma once
// Text checks the stand-in's services share.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Without leading and trailing spaces, tabs and line breaks.
std::string Trimmed(std::string_view text);
std::string LowerAscii(std::string_view text);
// The whole text as a decimal integer; none for anything else.
std::optional<int64_t> WholeInteger(std::string_view text);
// The whole text as a decimal number ("0.99", "-3", "1e2"); none for anything else.
std::optional<double> WholeNumber(std::string_view text);

} // namespace server
