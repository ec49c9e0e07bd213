#pragma once
// Text helpers shared by the services: trimming names and codes, lower-casing codes.
#include <string>

namespace Root {

// Without leading and trailing white space.
std::string TrimText(const std::string& text);
// ASCII letters in lower case; other bytes as they are.
std::string LowerAscii(std::string text);

} // namespace Root
