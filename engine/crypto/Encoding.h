#pragma once
// Text forms of binary data: lower-case hex and standard base64 (with padding).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

std::string ToHex(std::span<const unsigned char> bytes);
// None on an odd length or a character that is not a hex digit.
std::optional<std::vector<unsigned char>> FromHex(std::string_view text);

std::string Base64Encode(std::string_view bytes);
// None unless the text is canonical padded base64 without whitespace.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace engine::crypto
