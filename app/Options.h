#pragma once
// The command line of the game program.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    long frames = -1;          // -1: until quit
    double dt = 1.0 / 60.0;    // frame length of a headless run, seconds
    std::string dataDir;       // empty: the user's data folder
    std::string assetDir;      // empty: the built-in default
    std::string screenshot;    // PNG of the frame after the last one, when set
    std::string inputFile;     // scripted pointer input, when set
    std::string fontDir;       // empty: $GLIMMER_FONT_DIR, else Debian's DejaVu folder
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error; // set when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

} // namespace app
