#pragma once
// Text from outside (a file, a reply, a record) as a log line may show it: printable ASCII as it
// is, every other byte as \xNN, so it can neither start a line of its own nor drive the
// terminal, and cut after `limit` bytes with the full length named.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string PrintableForLog(std::string_view text, std::size_t limit = 120);

} // namespace engine
