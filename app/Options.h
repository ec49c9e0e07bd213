#pragma once
// The command line of the game program.
#include <optional>
#include <string>
#include <vector>

namespace app {

// How every ad shown by the stand-in ad network ends in a headless run (the window asks the player).
enum class AdOutcome { Watched, Skipped, Failed, None };

struct Options {
    static constexpr double MAX_FRAME_SECONDS = 1.0; // the longest headless frame (--dt)

    bool headless = false;
    long frames = -1;          // -1: until quit
    double dt = 1.0 / 60.0;    // frame length of a headless run, seconds
    std::string dataDir;       // empty: the user's data folder
    std::string assetDir;      // empty: the built-in default
    std::string screenshot;    // PNG of the frame after the last one, when set
    std::string inputFile;     // scripted pointer input, when set
    std::string fontDir;       // empty: $GLIMMER_FONT_DIR, else Debian's DejaVu folder
    int level = 0;             // 0: the catalogue's current level; else play level N (1-based)
    std::string mode = "level"; // level, classic, balls100 or rapid
    bool autoplay = false;     // the built-in player aims and shoots; one JSON result line at the end
    std::optional<int> seed;   // the levels' random seeds come from this; from the device otherwise
    int maxTurns = 200;        // an auto-played game stops as lost after this many turns
    int continues = 0;         // continue offers the built-in player takes before a loss counts
    bool verbose = false;      // log every line, not only warnings and errors
    std::string serverUrl;     // the online services' server; empty: as the services settings say
    AdOutcome ads = AdOutcome::Watched; // headless: videos watched, closed early, failing to show, or no ads
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error; // set when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

} // namespace app
