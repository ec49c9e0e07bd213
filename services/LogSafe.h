#pragma once
// What may be written to the log about a player: ids masked, everything else left out.
#include <string>
#include <string_view>

namespace Root {

// Keeps the first two and the last two characters of an id and masks the rest, so a log line
// can tell two ids apart without giving one away. Ids of up to six characters are fully masked.
std::string MaskId(std::string_view id);

// A server's reply as a log line may show it: its HTTP status and its length, never its body,
// which may carry personal data or bytes that drive the terminal ("HTTP 200, 4 bytes").
std::string ReplyForLog(long status, std::string_view body);

} // namespace Root
