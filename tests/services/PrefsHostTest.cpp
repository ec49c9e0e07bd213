// The player's store and key in the data folder: a key that opens none of the sealed entries
// is an error that keeps them, and what keeps saves from the disk is told to the player.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/crypto/KeyFile.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Debug.h"
#include "services/PrefsHost.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* WALLET = R"({"Ruby":555})";

// Binary mode keeps line ends as they are, which the key file cases depend on. A file that can't
// be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Finds the copies set aside next to the store, recognised by the tag that follows the store's
// file name.
std::vector<std::filesystem::path> Copies(const std::filesystem::path& folder, const std::string& tag) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.sqlite3." + tag)) found.push_back(entry.path());
    return found;
}

struct PrefsHostTest : ::testing::Test {
    glimmer_test::TempDir temp;
    std::filesystem::path keyFile = temp / "prefs.key";

    void SetUp() override { engine::DataFolder::SetOverride(temp.Path()); }
    // The store is closed while the override still points at the temporary folder. A test may
    // already have closed it, so Close has to bear a second call.
    void TearDown() override {
        Root::PrefsHost::Close();
        engine::DataFolder::ClearOverride();
    }
    // One run of the game that leaves a sealed wallet.
    void SaveWallet(const std::string& wallet) {
        // Open, write and close make a full run, so whatever the next opening finds has come from
        // the files.
        Root::PrefsHost::OpenDataFolder();
        Root::PrefsHost::Security().SetString("UserData", wallet);
        Root::PrefsHost::Close();
    }
};

// A change made to the key file between two runs, and whether the sealed wallet can still be read
// afterwards.
struct KeyCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> change;
    bool opens;
};

} // namespace

TEST_F(PrefsHostTest, AKeyThatOpensNoSealedEntryKeepsThemAndSaysSo) {
    // The second key has the right form but is a different key. The third is the right key with
    // white space after it, which must not count as part of the key.
    const KeyCase cases[] = {
        {"deleted", [](const auto& f) { std::filesystem::remove(f); }, false},
        {"another installation's", [](const auto& f) { WriteBytes(f, std::string(64, 'a') + "\n"); }, false},
        {"trailing space and line end", [](const auto& f) { WriteBytes(f, ReadBytes(f) + " \r\n"); }, true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder so that a copy left by the previous case isn't counted in this one.
        // The store is closed at this point; the case that opens the wallet leaves it open for
        // TearDown, and so it stands last.
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) std::filesystem::remove(entry);
        SaveWallet(WALLET);
        const std::string originalKey = ReadBytes(keyFile);
        c.change(keyFile);

        engine::LogCapture log;
        Root::PrefsHost::OpenDataFolder();
        // An entry that can't be opened reads as an empty string. The log line, the player's
        // notice and the one unopened- copy must then all appear together, and none of them when
        // the key fits.
        EXPECT_EQ(Root::PrefsHost::Security().GetString("UserData"), c.opens ? WALLET : "");
        EXPECT_EQ(log.Contains("opens none of the 1 sealed entries"), !c.opens);
        EXPECT_EQ(Root::PrefsHost::Notice().empty(), c.opens);
        EXPECT_EQ(Copies(temp.Path(), "unopened-").size(), c.opens ? 0u : 1u);
        if (c.opens) continue;

        // The game plays on and saves under the new key; the old entries are still there.
        Root::PrefsHost::Security().SetString("UserData", R"({"Ruby":100})");
        Root::PrefsHost::Close();
        // Bringing the old key back must bring the old wallet back too: 555 is read, not the 100
        // saved under the new key, although both were stored as UserData.
        WriteBytes(keyFile, originalKey);
        Root::PrefsHost::OpenDataFolder();
        EXPECT_EQ(Root::PrefsHost::Security().GetString("UserData"), WALLET);
        Root::PrefsHost::Close();
    }
}

TEST_F(PrefsHostTest, AStoreThatCannotBeSavedToIsToldToThePlayer) {
    SaveWallet(WALLET);
    Root::PrefsHost::OpenDataFolder();
    EXPECT_EQ(Root::PrefsHost::Notice(), "");
    Root::PrefsHost::Close();

    // The fault is set while the store is closed, so the next opening is the first to meet it.
    // Reading still works on a read-only disk; only the notice tells the player that progress
    // won't last.
    glimmer_test::FaultyDisk disk(glimmer_test::FaultyDisk::Fault::ReadOnly);
    Root::PrefsHost::OpenDataFolder();
    EXPECT_EQ(Root::PrefsHost::Security().GetString("UserData"), WALLET);
    EXPECT_NE(Root::PrefsHost::Notice().find("not being saved"), std::string::npos);
    disk.Set(glimmer_test::FaultyDisk::Fault::None);
    Root::PrefsHost::Security().SetString("UserData", R"({"Ruby":556})");
    // One save that succeeds clears the notice, with no need to open the store again.
    Root::PrefsHost::Prefs().Save();
    EXPECT_EQ(Root::PrefsHost::Notice(), "");
}
