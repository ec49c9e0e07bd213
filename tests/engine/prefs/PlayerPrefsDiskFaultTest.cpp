// The store on a healthy file that cannot be used right now: the file stays as it is, the game
// plays on from what could be read, and saves reach the file once the fault is gone.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/TempDir.h"

using namespace engine;
using glimmer_test::FaultyDisk;

namespace {

// Binary mode keeps the bytes as they are, so two reads can be compared exactly. A file that
// cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A copy set aside here would mean that the store took a healthy file for a damaged one.
bool AnyAsideCopy(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

struct DiskFaultTest : ::testing::Test {
    // Members are initialised in the order they are declared, and file is built from temp, so temp
    // has to come first.
    glimmer_test::TempDir temp;
    std::filesystem::path file = temp / "prefs.sqlite3";

    // A player's store as a closed game leaves it.
    void SetUp() override {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetInt("Ruby", 555);
        prefs->SetString("Stars", "3,3,2");
        ASSERT_TRUE(prefs->Save());
    }
};

struct FaultCase {
    const char* name;
    FaultyDisk::Fault fault;
    bool readable; // what the file held can still be read
};

} // namespace

TEST_F(DiskFaultTest, HealthyFileIsLeftAsItIsAndSavedToOnceTheFaultIsGone) {
    const FaultCase cases[] = {
        {"full disk", FaultyDisk::Fault::Full, true},
        {"read-only file", FaultyDisk::Fault::ReadOnly, true},
        {"no permission", FaultyDisk::Fault::NoAccess, false},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run this once; running it again puts 555 back after a case
        // that saved 600.
        SetUp();
        const std::string before = ReadBytes(file);
        // A new capture for each case keeps the counts of 1 below from adding up over the cases.
        LogCapture log;
        {
            FaultyDisk disk(c.fault);
            auto prefs = PlayerPrefs::Open(file);
            EXPECT_FALSE(prefs->IsPersistent());
            EXPECT_FALSE(prefs->Problem().empty());
            // A readable file gives its stored 555 even under the fault; an unreadable one gives
            // the caller's default of 100.
            EXPECT_EQ(prefs->GetInt("Ruby", 100), c.readable ? 555 : 100);
            EXPECT_EQ(log.Count("left as it is"), 1u);
            EXPECT_FALSE(AnyAsideCopy(temp.Path()));
            EXPECT_TRUE(ReadBytes(file) == before) << "the file changed";

            prefs->SetInt("Ruby", 600);
            EXPECT_FALSE(prefs->Save());
            EXPECT_FALSE(prefs->Save());
            EXPECT_EQ(log.Count("Preference store"), 1u) << "a fault is told once";
            EXPECT_TRUE(ReadBytes(file) == before) << "the file changed";

            // The same store stays open while the fault goes away, so Save itself has to find its
            // way back to the file.
            disk.Set(FaultyDisk::Fault::None);
            // What could not be read is never written over.
            EXPECT_EQ(prefs->Save(), c.readable);
            EXPECT_EQ(prefs->Problem().empty(), c.readable);
        }
        // After a full disk or a read-only file the new 600 is stored. After the permission fault
        // the file keeps 555, because that store had not seen its contents and refused to write.
        EXPECT_EQ(PlayerPrefs::Open(file)->GetInt("Ruby"), c.readable ? 600 : 555);
        EXPECT_EQ(PlayerPrefs::Open(file)->GetString("Stars"), "3,3,2");
    }
}

TEST_F(DiskFaultTest, SaveWhileAnotherProgramHoldsTheWriteLockGoesWithTheNextSave) {
    auto prefs = PlayerPrefs::Open(file);
    ASSERT_TRUE(prefs->IsPersistent());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the
    // Save below cannot get it until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs->SetInt("Ruby", 700);
    LogCapture log;
    EXPECT_FALSE(prefs->Save());
    EXPECT_TRUE(log.Contains("kept for the next save"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set again before this call, so the 700 comes from the change that the failed save
    // held back.
    EXPECT_TRUE(prefs->Save());
    EXPECT_TRUE(log.Contains("saved again"));
    prefs.reset();
    EXPECT_EQ(PlayerPrefs::Open(file)->GetInt("Ruby"), 700);
}
