// The IP location against the stand-in server: a lookup per call, and the region table where
// the first region listing a country wins.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "services/JsonDotNetModule.h"
#include "services/location/UserLocationIP.h"
#include "tests/support/FramesUntil.h"
#include "tests/support/StandIn.h"

using Root::UserLocationIP;
using glimmer_test::FramesUntil;
using server::Fault;

namespace {

// Adds nothing to engine::Component; it only gives Make a component to pass as the location's
// runner.
struct Runner : engine::Component {};

struct UserLocationTest : ::testing::Test {
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // An empty host will do for a test that only reads the region table, as no lookup is sent
    // there.
    UserLocationIP Make(const std::string& host) {
        Runner* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        return UserLocationIP(runner, json, host);
    }
    // Starts one lookup and runs frames until its callback has answered. A wait that runs out is
    // reported as a failure and then counts as not found, so front() is not read from an empty
    // vector.
    bool Lookup(UserLocationIP& location) {
        std::vector<bool> answers;
        location.RequestInfo([&](bool found) { answers.push_back(found); });
        EXPECT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        return !answers.empty() && answers.front();
    }

    glimmer_test::StandIn standIn;
    Root::JsonDotNetModule json;
};

} // namespace

TEST_F(UserLocationTest, CountriesResolveToTheFirstRegionListingThem) {
    const UserLocationIP location = Make("");
    // Codes come in both letter cases: DE and gb both give gdpr, IS and no both give europe, so
    // case must not matter. A country sits in one region only, so ch gives gdpr and not europe.
    const std::pair<const char*, const char*> cases[] = {
        {"DE", "gdpr"},        {"gb", "gdpr"},   {"ch", "gdpr"},    {"no", "europe"},
        {"IS", "europe"},      {"li", ""},       {"na", "oceania"}, {"gd", "north america"},
        {"am", "europe"},      {"ge", "europe"}, {"vn", "asia"},    {"br", "south america"},
        {"ae", "middle east"}, {"za", "africa"}, {"xx", ""},        {"", ""},
    };
    for (const auto& [code, region] : cases) EXPECT_EQ(location.RegionOf(code), region) << code;
}

TEST_F(UserLocationTest, TheServersAnswerIsTheLocationAndItsRegion) {
    // Hesse is not a region name the table gives, so a region of gdpr below can only have been
    // worked out from the code DE.
    standIn->SetLocation({"198.51.100.4", "DE", "Germany", "Hesse"});
    UserLocationIP location = Make(standIn.Host());
    // Has to exist before the lookup starts, so that the address check at the end covers what the
    // lookup logs.
    engine::LogCapture log;
    ASSERT_TRUE(Lookup(location));
    EXPECT_TRUE(location.IsHasInfo());
    EXPECT_EQ(location.GetAddressInfo(), "198.51.100.4");
    EXPECT_EQ(location.GetCountryCode(), "DE");
    EXPECT_EQ(location.GetCountryName(), "Germany");
    EXPECT_EQ(location.GetRegion(), "gdpr"); // from the table, not the answer's region
    EXPECT_TRUE(location.IsRegionGDPR());
    EXPECT_FALSE(log.Contains("198.51.100.4")); // the address is personal: never logged
}

TEST_F(UserLocationTest, EachCallSendsItsOwnLookupAndHearsItsOwnAnswer) {
    standIn->SetLocation({"198.51.100.4", "no", "Norway", ""});
    UserLocationIP location = Make(standIn.Host());
    // Each callback adds its own number, negative when nothing was found. Both lookups start
    // before a frame is run, so the second is sent while the first is still open. Only the count
    // is checked, so the answers may come in either order.
    std::vector<int> answers;
    location.RequestInfo([&](bool found) { answers.push_back(found ? 1 : -1); });
    location.RequestInfo([&](bool found) { answers.push_back(found ? 2 : -2); });
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(standIn->RequestsTo(UserLocationIP::REQUEST_INFO_PATH).size(), 2u);
    EXPECT_EQ(location.GetRegion(), "europe");
    EXPECT_FALSE(location.IsRegionGDPR());
}

TEST_F(UserLocationTest, AFailedLookupKeepsTheLastLocation) {
    standIn->SetLocation({"198.51.100.4", "DE", "Germany", ""});
    UserLocationIP location = Make(standIn.Host());
    ASSERT_TRUE(Lookup(location));
    // Covers an HTTP error, a body that is not JSON, 200 answers that hold no location object, and
    // a refused connection.
    for (const Fault& fault : {Fault::Status(500), Fault::Garbage(), Fault{200, "null"}, Fault{200, "[1,2]"},
                               Fault{200, ""}, Fault::Refuse()}) {
        // The same location object goes through the whole loop, so DE from the first lookup has to
        // survive each failure in turn.
        standIn->InjectFault(UserLocationIP::REQUEST_INFO_PATH, fault);
        EXPECT_FALSE(Lookup(location)) << fault.body.value_or("(refused)");
        EXPECT_EQ(location.GetCountryCode(), "DE");
        EXPECT_TRUE(location.IsHasInfo());
    }
}

TEST_F(UserLocationTest, BeforeAnyLookupThereIsNoCountryAndNoRegion) {
    UserLocationIP location = Make(standIn.Host());
    // The only lookup of this test fails, so there is no earlier location to fall back on, and an
    // unknown region must not count as GDPR.
    standIn->InjectFault(UserLocationIP::REQUEST_INFO_PATH, Fault::Status(503));
    EXPECT_FALSE(Lookup(location));
    EXPECT_FALSE(location.IsHasInfo());
    EXPECT_EQ(location.GetCountryCode(), "");
    EXPECT_EQ(location.GetRegion(), "");
    EXPECT_FALSE(location.IsRegionGDPR());
}
