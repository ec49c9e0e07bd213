// Command lines that cannot give a game: each is refused with a clear message and exit status
// 2 before anything starts, so nothing is stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/Command.h"
#include "tests/support/TempDir.h"

namespace {

// The arguments are a std::string because several cases build them from temporary paths, while the
// name and message are plain literals.
struct Refusal {
    const char* name;
    std::string args;
    const char* message;
};

} // namespace

TEST(BadCommandLineTest, IsRefusedWithAClearMessageAndStoresNothing) {
    glimmer_test::TempDir dir;
    std::ofstream(dir / "offline.json") << R"({"webApiHost": "", "locationHost": ""})";
    std::filesystem::create_directory(dir / "a-folder");
    std::filesystem::create_directory(dir / "empty-assets");
    // The game's assets with level 1 replaced by something that is no level.
    const auto garbled = dir / "garbled-assets";
    std::filesystem::copy(GLIMMER_ASSET_DIR, garbled, std::filesystem::copy_options::recursive);
    // This overwrites a file in the copied assets, so the real asset folder stays intact. Its text
    // does not parse as JSON, which makes level 1 exist but be unreadable.
    std::ofstream(garbled / "Level-2" / "Level 1.json", std::ios::trunc) << "\x1b[2J{ not a level";
    const std::string data = (dir / "data").string();

    // Paths inside the arguments carry their own single quotes, because the whole string is handed
    // to a shell and a temporary path must stay one word.
    const Refusal cases[] = {
        {"input is a folder", "--headless --frames 5 --input '" + (dir / "a-folder").string() + "'", "it is not a file"},
        {"no time per frame", "--headless --level 1 --autoplay --dt 0", "--dt needs"},
        {"frames of days", "--headless --frames 5 --dt 1e6", "--dt needs"},
        {"empty asset folder", "--headless --frames 5 --assets '" + (dir / "empty-assets").string() + "'",
         "holds none of the game's assets"},
        {"missing asset folder", "--headless --frames 5 --assets '" + (dir / "no-such").string() + "'",
         "no such folder"},
        {"garbage level", "--headless --level 1 --autoplay --assets '" + garbled.string() + "'",
         "--level 1: the level cannot be read"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        // Error output is folded into the captured text, so the message is found on whichever
        // stream it was written. The offline settings leave both hosts empty.
        const int status = glimmer_test::RunCommand("GLIMMER_SERVICES_SETTINGS='" + (dir / "offline.json").string() +
                                                        "' '" GLIMMERFALL_BINARY "' " + c.args + " --data-dir '" + data +
                                                        "' 2>&1",
                                                    out);
        EXPECT_EQ(status, 2) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_EQ(out.find("\"result\""), std::string::npos) << "a game was played: " << out;
        // All cases share one data folder, so a store created by one case also fails those after
        // it; the first failing trace names the culprit.
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.sqlite3")) << "something was stored";
    }
}
