// The player's protected records at a save: in the log only when asked for with --verbose.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/Command.h"
#include "tests/support/TempDir.h"

// The same seeded game is played with and without the flag, so any difference in the records
// logged comes from --verbose.
TEST(SaveLogTest, TheDecryptedRecordsAreLoggedOnlyWithVerbose) {
    glimmer_test::TempDir dir;
    std::ofstream(dir / "offline.json") << R"({"webApiHost": "", "locationHost": ""})";
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        std::string out;
        // Each round gets its own data folder, so the verbose run does not start from what the
        // quiet one saved.
        const int status = glimmer_test::RunCommand(
            "GLIMMER_SERVICES_SETTINGS='" + (dir / "offline.json").string() + "' '" GLIMMERFALL_BINARY
            "' --headless --level 1 --autoplay --seed 1 --data-dir '" +
                (dir / (verbose ? "loud" : "quiet")).string() + "'" + (verbose ? " --verbose" : "") + " 2>&1",
            out);
        EXPECT_EQ(status, 0) << out;
        // Comparing with `verbose` makes one line check both directions: the text must be absent
        // in the quiet round and present in the other.
        EXPECT_EQ(out.find("UserData: {") != std::string::npos, verbose) << out;
        EXPECT_EQ(out.find("\"Ruby\":") != std::string::npos, verbose) << out;
    }
}
