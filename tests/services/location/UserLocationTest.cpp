#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "services/JsonDotNetModule.h"
#include "services/location/UserLocationIP.h"
#include "tests/support/HttpStub.h"

#include <chrono>
#include <thread>

using Root::UserLocationIP;

namespace {

struct Runner : engine::Component {};

struct UserLocationTest : ::testing::Test {
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    UserLocationIP Make(const std::string& host) {
        Runner* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        return UserLocationIP(runner, json, host);
    }
    template <class Condition>
    static bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            engine::Runtime::Step(0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    Root::JsonDotNetModule json;
};

} // namespace

TEST_F(UserLocationTest, CountriesResolveToTheFirstRegionListingThem) {
    const UserLocationIP location = Make("");
    const std::pair<const char*, const char*> cases[] = {
        {"DE", "gdpr"},        {"gb", "gdpr"},   {"ch", "gdpr"},    {"no", "europe"},
        {"IS", "europe"},      {"li", ""},       {"na", "oceania"}, {"gd", "north america"},
        {"am", "europe"},      {"ge", "europe"}, {"vn", "asia"},    {"br", "south america"},
        {"ae", "middle east"}, {"za", "africa"}, {"xx", ""},        {"", ""},
    };
    for (const auto& [code, region] : cases) EXPECT_EQ(location.RegionOf(code), region) << code;
}

TEST_F(UserLocationTest, EachLookupSendsItsOwnRequestAndAFailureKeepsTheLastCountry) {
    glimmer_test::HttpStub server;
    server.Reply("/json/", 200, R"({"ipAddress":"198.51.100.4","countryCode":"DE","countryName":"Germany"})");
    UserLocationIP location = Make(server.Host());
    std::vector<bool> answers;
    location.RequestInfo([&](bool ok) { answers.push_back(ok); });
    location.RequestInfo([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(server.RequestsTo("/json/").size(), 2u);
    EXPECT_TRUE(location.IsHasInfo());
    EXPECT_TRUE(location.IsRegionGDPR());
    EXPECT_EQ(location.GetCountryName(), "Germany");

    for (const auto& [status, body] : {std::pair<int, const char*>{500, "oops"}, {200, "not json"}, {200, "null"}}) {
        server.Reply("/json/", status, body);
        answers.clear();
        location.RequestInfo([&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<bool>{false}) << body;
        EXPECT_EQ(location.GetCountryCode(), "DE");
        EXPECT_TRUE(location.IsHasInfo());
    }
}
