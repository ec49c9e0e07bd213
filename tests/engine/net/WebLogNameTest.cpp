/*
 * Checks the short name that stands for a request in the log: method, host with its port if given,
 * and path. User info, query and fragment are dropped, and an address that cannot be parsed yields
 * a fixed placeholder, so its text is not repeated.
 */
#include "engine/net/WebLogName.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct LogNameCase {
    std::string method;
    std::string url;
    std::string name;
};

void PrintTo(const LogNameCase& c, std::ostream* out) { *out << c.name; }

class WebLogNameCases : public ::testing::TestWithParam<LogNameCase> {};

TEST_P(WebLogNameCases, KeepsOnlyMethodHostAndPath) {
    EXPECT_EQ(WebLogName(GetParam().method, GetParam().url), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebLogNameCases,
    ::testing::Values(
        LogNameCase{"GET", "https://db.example.com/users/u1.json?auth=SECRET", "GET db.example.com/users/u1.json"},
        LogNameCase{"POST", "http://127.0.0.1:8080/score/get_event_data#frag", "POST 127.0.0.1:8080/score/get_event_data"},
        LogNameCase{"GET", "https://user:pw@example.com/", "GET example.com/"},
        LogNameCase{"GET", "not an address", "GET <unreadable address>"}));

} // namespace
} // namespace engine
