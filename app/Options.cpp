/*
 * Parses the command line into Options, or into one error message at the first argument it can't
 * accept. ParseOptions walks the arguments once and takes an option's value from the one after it;
 * the small parsers above check numbers, addresses and ad outcomes and report failure by returning
 * false. Rules that span two options are checked after the walk, when their order no longer
 * matters.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

#include "app/ModeAutoplay.h"

namespace app {
namespace {

// Succeeds only when the whole text is one number that fits T. "12x" stops before the end and
// fails, as do "", " 5" and "+5", and a number too big for T gives an error code. A minus sign is
// read, so callers check the range themselves. On failure `out` may already hold the leading part,
// as 12 for "12x", so it must not be used then.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "http://" or "https://" and a host: the base address every service path is added to.
bool IsServerUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (url.rfind(prefix, 0) == 0)
            return url.size() > prefix.size() && url[prefix.size()] != '/' &&
                   url.find_first_of(" \t\r\n") == std::string::npos;
    }
    return false;
}

// The match is exact, case included; an unknown name leaves `out` as it was.
bool ParseAdOutcome(const std::string& text, AdOutcome& out) {
    static const std::pair<const char*, AdOutcome> names[] = {{"watched", AdOutcome::Watched},
                                                              {"skipped", AdOutcome::Skipped},
                                                              {"failed", AdOutcome::Failed},
                                                              {"none", AdOutcome::None}};
    for (const auto& [name, outcome] : names)
        if (text == name) {
            out = outcome;
            return true;
        }
    return false;
}

} // namespace

// The defaults and limits in this text are typed by hand: 1/60, 200 turns, 0 continues, at most 1
// second. A change to one in Options has to be repeated here, and for the frame length in the --dt
// error message too.
std::string UsageText() {
    return "usage: glimmerfall [options]\n"
           "  --headless          run without a window or audio device\n"
           "  --frames N          stop after N frames\n"
           "  --dt SECONDS        frame length of a headless run, above 0 and at most 1 (default 1/60)\n"
           "  --data-dir DIR      keep saved data in DIR instead of the user's data folder\n"
           "  --assets DIR        read the game's assets from DIR\n"
           "  --screenshot FILE   write the frame after the last one as a PNG (headless: drawn offscreen)\n"
           "  --input FILE        play the pointer events of FILE (JSON) into the game\n"
           "  --font-dir DIR      read the DejaVu fonts from DIR\n"
           "  --mode MODE         play MODE: level (the default), classic, balls100 or rapid\n"
           "  --level N           play Level mode's level N\n"
           "  --autoplay          let the built-in player play; prints one JSON line with the result\n"
           "  --seed S            seed of the levels' random numbers: the angles direction changers turn\n"
           "                      balls to (same seed and input: same game)\n"
           "  --max-turns T       an auto-played game counts as lost after T turns (default 200)\n"
           "  --continues N       the built-in player takes up to N continue offers (default 0)\n"
           "  --verbose           log everything, not only warnings and errors\n"
           "  --server URL        use the online services of the server at URL (http://host:port)\n"
           "                      instead of the in-process stand-in or the settings' hosts\n"
           "  --ads OUTCOME       headless: how the stand-in ads end: watched (default), skipped (closed\n"
           "                      before the reward), failed (fail to show) or none (nothing to show)\n"
           "  --help              show this text\n";
}

// `args` must not hold the program's own name, as reading starts at index 0 and a word that is no
// option is an error. An option given twice keeps its last value. --help only sets a flag, so a
// bad argument after it is still reported.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on to the value, so the loop doesn't read it again as an option. The next
        // argument is taken whatever it looks like: in "--frames --headless" the value is
        // "--headless", which then fails as a number. False when the option is the last argument.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            // The -1 that means "until quit" is the default and can't be typed, while 0 is
            // accepted.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0)
                return {std::nullopt, "--frames needs a whole number of frames, 0 or more"};
        } else if (a == "--dt") {
            // A frame of no time never ends a game; a frame of hours only stands for a stalled one.
            if (!value(v) || !ParseNumber(v, o.dt) || !std::isfinite(o.dt) || o.dt <= 0 || o.dt > Options::MAX_FRAME_SECONDS)
                return {std::nullopt, "--dt needs a length in seconds, more than 0 and at most 1"};
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return {std::nullopt, "--data-dir needs a folder"};
        } else if (a == "--assets") {
            if (!value(o.assetDir) || o.assetDir.empty()) return {std::nullopt, "--assets needs a folder"};
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return {std::nullopt, "--screenshot needs a PNG file name"};
        } else if (a == "--input") {
            if (!value(o.inputFile) || o.inputFile.empty()) return {std::nullopt, "--input needs a file"};
        } else if (a == "--font-dir") {
            if (!value(o.fontDir) || o.fontDir.empty()) return {std::nullopt, "--font-dir needs a folder"};
        } else if (a == "--level") {
            if (!value(v) || !ParseNumber(v, o.level) || o.level < 1)
                return {std::nullopt, "--level needs a level number, 1 or more"};
        } else if (a == "--mode") {
            // The mode is kept as the text that was typed, already checked here, and is parsed
            // again where it is used.
            if (!value(v) || !ParsePlayMode(v)) return {std::nullopt, "--mode needs level, classic, balls100 or rapid"};
            o.mode = v;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--server") {
            if (!value(v) || !IsServerUrl(v)) return {std::nullopt, "--server needs an address such as http://127.0.0.1:8610"};
            while (v.size() > 1 && v.back() == '/') v.pop_back();
            o.serverUrl = v;
        } else if (a == "--ads") {
            if (!value(v) || !ParseAdOutcome(v, o.ads))
                return {std::nullopt, "--ads needs watched, skipped, failed or none"};
        } else if (a == "--seed") {
            // Read into a plain int first, so that o.seed stays empty unless a valid seed was
            // given; 0 is a seed like any other and differs from none.
            int seed = 0;
            if (!value(v) || !ParseNumber(v, seed) || seed < 0) return {std::nullopt, "--seed needs a whole number, 0 or more"};
            o.seed = seed;
        } else if (a == "--max-turns") {
            if (!value(v) || !ParseNumber(v, o.maxTurns) || o.maxTurns < 1)
                return {std::nullopt, "--max-turns needs a number of turns, 1 or more"};
        } else if (a == "--continues") {
            if (!value(v) || !ParseNumber(v, o.continues) || o.continues < 0)
                return {std::nullopt, "--continues needs a number, 0 or more"};
        } else {
            return {std::nullopt, "unknown option: " + a};
        }
    }
    // Checked after the loop so that "--level 3 --mode rapid" and "--mode rapid --level 3" fail
    // alike. A level of 0 means none was asked for, and the default mode lets --level stand alone.
    if (o.level > 0 && o.mode != PlayModeName(PlayMode::Level))
        return {std::nullopt, "--level picks a level of Level mode, not of " + o.mode};
    return {o, {}};
}

} // namespace app
