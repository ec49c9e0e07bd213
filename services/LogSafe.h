#pragma once
// What may be written to the log about a player: ids masked, everything else left out.
#include <string>
#include <string_view>

namespace Root {

// Keeps the first two and the last two characters of an id and masks the rest, so a log line
// can tell two ids apart without giving one away. Ids of up to six characters are fully masked.
std::string MaskId(std::string_view id);

// A server's reply as a log line may show it: printable ASCII as it is, every other byte as
// \xNN (so a reply can't start a line of its own or move the terminal), cut after 120 bytes.
std::string ReplyForLog(std::string_view reply);

} // namespace Root
