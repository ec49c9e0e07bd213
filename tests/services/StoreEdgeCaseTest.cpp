// The edge cases of the key-value stores, one table run against the plain and the secure
// store, each written, saved and read back after reopening the file.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "StoreFixture.h"
#include "services/RecordJson.h"
#include "services/records/Reward.h"
#include "services/records/UserData.h"

using namespace glimmer_test;
using Root::IDataService;

namespace {

// One row of the table. The write runs once on an empty store; the check runs twice, before saving
// and after reopening, so it must not change what it reads. It is told the kind of store for the
// few cases where the two differ.
struct EdgeCase {
    const char* name;
    std::function<void(IDataService&)> write;
    std::function<void(IDataService&, StoreKind)> check;
};

// Gives the same values on each call, so the write and the check can build their own copies and
// compare them. The indexed entries are set after ResetAll, so that the reset cannot clear them.
Nalvo2::UserData SampleUser() {
    Nalvo2::UserData user;
    user.BallCount = 4;
    user.ResetAll();
    user.Ruby = 1234;
    user.IsUnlockBalls[2] = true;
    user.TrialBallCounts[3] = 2;
    // The tick count is too long for a double, which at this size moves in steps of 128 and would
    // turn the final 123 into 128. A record that passed through a double would therefore not
    // compare equal.
    user.NextFreeSpinTime = Nalvo2::DateTime(Nalvo2::Ticks(638'500'000'000'000'123));
    return user;
}

const EdgeCase CASES[] = {
    {"bool never written reads the default", [](IDataService&) {},
     [](IDataService& s, StoreKind) {
         EXPECT_TRUE(s.GetBool("flag", true));
         EXPECT_FALSE(s.GetBool("flag", false));
     }},
    {"bool false reads false whatever the default", [](IDataService& s) { s.SetBool("flag", false); },
     [](IDataService& s, StoreKind) {
         EXPECT_FALSE(s.GetBool("flag", true));
         // A stored bool can be read as an int: false gives 0 and true, in the next case, gives 1,
         // not the default 9.
         EXPECT_EQ(s.GetInt("flag", 9), 0);
     }},
    {"bool true reads true whatever the default", [](IDataService& s) { s.SetBool("flag", true); },
     [](IDataService& s, StoreKind) {
         EXPECT_TRUE(s.GetBool("flag", false));
         EXPECT_EQ(s.GetInt("flag", 9), 1);
     }},
    {"int -1 reads as a missing bool", [](IDataService& s) { s.SetInt("flag", -1); },
     [](IDataService& s, StoreKind) {
         // With -1 stored, the answer follows the default both ways, although HasKey still reports
         // the entry.
         EXPECT_TRUE(s.GetBool("flag", true));
         EXPECT_FALSE(s.GetBool("flag", false));
         EXPECT_TRUE(s.HasKey("flag"));
     }},
    {"any other int is a bool", [](IDataService& s) { s.SetInt("flag", 7); },
     [](IDataService& s, StoreKind) { EXPECT_TRUE(s.GetBool("flag", false)); }},
    {"empty text", [](IDataService& s) { s.SetString("name", ""); },
     [](IDataService& s, StoreKind kind) {
         // The secure store counts an empty entry as absent; the plain store keeps it.
         EXPECT_EQ(s.HasKey("name"), kind == StoreKind::Plain);
         EXPECT_EQ(s.GetString("name", "x"), kind == StoreKind::Plain ? "" : "x");
     }},
    {"numbers and text read back exactly",
     [](IDataService& s) {
         s.SetInt("min", INT_MIN);
         s.SetInt("max", INT_MAX);
         s.SetFloat("f", 0.1f);
         // A tiny negative value with an exponent, which a fixed number of decimals would flatten
         // to zero.
         s.SetFloat("neg", -3.75e-12f);
         // Holds a non-ASCII letter, quotes and a piece of SQL, so it comes back intact only if it
         // is treated as data at every layer.
         s.SetString("text", "Zoë's \"ruby\" ; DROP TABLE prefs");
     },
     [](IDataService& s, StoreKind) {
         EXPECT_EQ(s.GetInt("min", 0), INT_MIN);
         EXPECT_EQ(s.GetInt("max", 0), INT_MAX);
         EXPECT_EQ(s.GetFloat("f", 0), 0.1f);
         EXPECT_EQ(s.GetFloat("neg", 0), -3.75e-12f);
         EXPECT_EQ(s.GetString("text", ""), "Zoë's \"ruby\" ; DROP TABLE prefs");
         EXPECT_TRUE(s.HasKey("min"));
     }},
    {"missing keys read the defaults", [](IDataService&) {},
     [](IDataService& s, StoreKind) {
         EXPECT_EQ(s.GetInt("none", 5), 5);
         EXPECT_EQ(s.GetFloat("none", 1.5f), 1.5f);
         EXPECT_EQ(s.GetString("none", "d"), "d");
         EXPECT_FALSE(s.HasKey("none"));
     }},
    {"text is no number", [](IDataService& s) { s.SetString("n", "abc"); },
     [](IDataService& s, StoreKind) {
         // The entry exists but does not convert, and each typed read then falls back to its own
         // default.
         EXPECT_EQ(s.GetInt("n", 4), 4);
         EXPECT_EQ(s.GetFloat("n", 2.0f), 2.0f);
         EXPECT_TRUE(s.GetBool("n", true));
     }},
    {"an int read as a float", [](IDataService& s) { s.SetInt("n", 5); },
     [](IDataService& s, StoreKind kind) {
         // The secure store keeps numbers as text, so "5" is also a float there.
         EXPECT_EQ(s.GetFloat("n", 2.0f), kind == StoreKind::Plain ? 2.0f : 5.0f);
     }},
    {"object missing or empty reads the default", [](IDataService& s) { s.SetString("empty", ""); },
     [](IDataService& s, StoreKind) {
         // An unusual reward, so that a default-built one returned by mistake would not compare
         // equal.
         const Nalvo2::Reward fallback{Nalvo2::RewardType::Undo, 9};
         EXPECT_EQ(s.GetObject("missing", fallback), fallback);
         EXPECT_EQ(s.GetObject("empty", fallback), fallback);
     }},
    {"object that does not parse reads the default",
     [](IDataService& s) {
         s.SetString("garbage", "{not json");
         // Valid JSON that holds no object, unlike the broken text above it; the entry below is an
         // object with text where a number belongs.
         s.SetString("null", "null");
         s.SetString("wrong", R"({"Amount":"many"})");
     },
     [](IDataService& s, StoreKind) {
         const Nalvo2::Reward fallback{Nalvo2::RewardType::Undo, 9};
         EXPECT_EQ(s.GetObject("garbage", fallback), fallback);
         EXPECT_EQ(s.GetObject("null", fallback), fallback);
         EXPECT_EQ(s.GetObject("wrong", fallback), fallback);
     }},
    {"a record written with SetObject reads back equal", [](IDataService& s) { s.SetObject("UserData", SampleUser()); },
     [](IDataService& s, StoreKind) { EXPECT_EQ(s.GetObject("UserData", Nalvo2::UserData()), SampleUser()); }},
};

class StoreEdgeCaseTest : public ::testing::TestWithParam<StoreKind> {};

} // namespace

TEST_P(StoreEdgeCaseTest, TableOfEdgeCases) {
    for (const EdgeCase& c : CASES) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, because the cases reuse keys such as "flag" and "n" and some
        // rely on the key being absent.
        TempDir temp;
        Stores stores(temp / "prefs.sqlite3");
        c.write(stores.Store(GetParam()));
        {
            // The inner block ends this trace before the second check, so a failure names the
            // right one of the two passes.
            SCOPED_TRACE("before saving");
            c.check(stores.Store(GetParam()), GetParam());
        }
        stores.Reopen();
        SCOPED_TRACE("after reopening");
        // The store is fetched again because Reopen destroys the old objects; a reference kept
        // from before would dangle.
        c.check(stores.Store(GetParam()), GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(BothStores, StoreEdgeCaseTest, ::testing::Values(StoreKind::Plain, StoreKind::Secure),
                         [](const auto& info) { return KindName(info.param); });

// Both stores share one file, so the same key name must lead to two separate entries. If they met,
// the second write would replace the 1 with 2 or leave it unreadable.
TEST(StoreSeparationTest, PlainAndSecureKeysDoNotMeet) {
    TempDir temp;
    Stores stores(temp / "prefs.sqlite3");
    stores.Plain().SetInt("Ruby", 1);
    stores.Secure().SetInt("Ruby", 2);
    EXPECT_EQ(stores.Plain().GetInt("Ruby", 0), 1);
    EXPECT_EQ(stores.Secure().GetInt("Ruby", 0), 2);
}
