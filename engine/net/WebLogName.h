#pragma once
// How a request is named in log lines: method, host and path only. Query strings, fragments and
// user names or passwords in the address can carry tokens, so they never reach the log.
#include <string>

namespace engine {

// "GET example.com/api/scores"; an address that does not parse gives "GET <unreadable address>".
std::string WebLogName(const std::string& method, const std::string& url);

} // namespace engine
