// The program's command line as a user meets it: what it refuses, the auto-player's last line
// and exit status, and how much it logs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/Command.h"
#include "tests/support/TempDir.h"

namespace {

// The status stays -1 until a command has run, so an unfilled result cannot pass for a clean exit.
struct GameRun {
    int status = -1;
    std::string out; // standard output
    std::string all; // standard output, then standard error
};

// Runs the game with `args`, offline, its data in a fresh folder.
GameRun RunGame(const std::string& args) {
    glimmer_test::TempDir dir;
    std::ofstream(dir / "offline.json") << R"({"webApiHost": "", "locationHost": ""})";
    // Standard error goes to a file instead of being merged, so that `out` holds standard output
    // alone and tests can compare it exactly.
    const std::string command = "GLIMMER_SERVICES_SETTINGS='" + (dir / "offline.json").string() + "' '" GLIMMERFALL_BINARY
                                "' " + args + " --data-dir '" + (dir / "data").string() + "' 2>'" +
                                (dir / "err.txt").string() + "'";
    GameRun run;
    run.status = glimmer_test::RunCommand(command, run.out);
    // The file is read back before the function returns, while the temporary folder is still in
    // scope.
    std::ifstream err(dir / "err.txt");
    run.all = run.out + std::string(std::istreambuf_iterator<char>(err), {});
    return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(CommandLineTest, LevelsOutsideTheCatalogueAreRefused) {
    struct Case {
        const char* args;
        const char* message;
    };
    // The cases sit on the edges of the range 1 to 100: one below, one above, and 2147483647, the
    // largest 32-bit signed integer, where adding one would overflow.
    const Case cases[] = {
        {"--headless --level 0", "--level needs a level number, 1 or more"},
        {"--headless --level 101", "--level 101: the levels are 1 to 100"},
        {"--headless --level 2147483647 --autoplay", "the levels are 1 to 100"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame(c.args);
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.all;
        EXPECT_TRUE(Has(run.all, c.message)) << c.args << "\n" << run.all;
        // A refusal belongs on standard error; standard output stays empty, so a script reading
        // results from it gets no stray text.
        EXPECT_TRUE(run.out.empty()) << c.args << ": " << run.out;
    }
}

TEST(CommandLineTest, AutoplayEndsWithItsResultLineAndStatus) {
    struct Case {
        const char* args;
        const char* result;
        int status;
    };
    // Each expected result stops before the closing brace, so fields printed after "result" can
    // change without touching these cases. Status 3 marks a game that ran out of frames, as
    // against 0 for a win.
    const Case cases[] = {
        {"--headless --level 1 --autoplay --seed 1", R"({"level":1,"result":"win")", 0},
        {"--headless --level 40 --autoplay --seed 1 --frames 90", R"({"level":40,"result":"unfinished")", 3},
        // The boot scene is still waiting: no game has started.
        {"--headless --level 40 --autoplay --frames 5", R"({"level":40,"result":"unfinished")", 3},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.all;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and any log text ahead of the result fails it.
        EXPECT_EQ(run.out.rfind(c.result, 0), 0u) << c.args << ": " << run.out;
        // The first newline must also be the last character. With empty output both sides wrap to
        // npos and agree, so it is the prefix check above that catches a silent run.
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line: " << run.out;
    }
}

TEST(CommandLineTest, TheLogShowsWarningsAndErrorsUnlessVerbose) {
    // The two runs differ only in --verbose, so the flag alone accounts for lines missing here and
    // present below.
    const GameRun quiet = RunGame("--headless --frames 90");
    EXPECT_EQ(quiet.status, 0) << quiet.all;
    EXPECT_FALSE(Has(quiet.all, "EventController: start")) << quiet.all;
    EXPECT_FALSE(Has(quiet.all, "Headless run finished")) << quiet.all;

    const GameRun verbose = RunGame("--headless --frames 90 --verbose");
    EXPECT_EQ(verbose.status, 0) << verbose.all;
    EXPECT_TRUE(Has(verbose.all, "EventController: start")) << verbose.all;
    EXPECT_TRUE(Has(verbose.all, "Headless run finished after 90 frames")) << verbose.all;
    // Type names read as code writes them, never the compiler's mangled form.
    EXPECT_TRUE(Has(verbose.all, "Firebase parameter Date of type std::string")) << verbose.all;
    // The Itanium C++ ABI writes a name as its length followed by its text, so the namespace
    // engine appears as "6engine", with N opening a nested name. Finding such a fragment means a
    // raw type name reached the log.
    for (const char* mangled : {"NSt7__cxx11", "St6vector", "N6Nalvo2", "N6engine"})
        EXPECT_FALSE(Has(verbose.all, mangled)) << mangled << "\n" << verbose.all;
}

// The README shows lines the game printed; each must still be what the game prints.
TEST(CommandLineTest, TheReadmesExampleLinesAreWhatTheGamePrints) {
    std::ifstream readme(std::string(GLIMMER_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme) << "no README";
    const std::string mark = "<!-- autoplay-example: ";
    int examples = 0;
    std::string line;
    while (std::getline(readme, line)) {
        if (line.rfind(mark, 0) != 0) continue;
        // The final 4 drops the closing " -->". For "<!-- autoplay-example: --level 1 -->", 36
        // characters less the 23 of the mark and 4 leaves the 9 of "--level 1". The marker line
        // must therefore end exactly there, with no trailing spaces.
        const std::string args = line.substr(mark.size(), line.size() - mark.size() - 4);
        std::string fence, shown;
        // The line after the marker opens the code block and is skipped; the next one is the
        // sample output. Both must directly follow the marker.
        ASSERT_TRUE(std::getline(readme, fence) && std::getline(readme, shown)) << args;
        ++examples;
        const GameRun run = RunGame(args);
        EXPECT_EQ(run.out, shown + "\n") << args << ": the README is out of date (tools/readme-examples.sh)";
    }
    // Without this count, a README whose markers were removed or respelled would pass with nothing
    // compared.
    EXPECT_GT(examples, 0) << "the README shows no example line";
}
