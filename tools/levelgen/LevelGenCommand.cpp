/*
 * Reads the options, loads the obstacle types and any measured scores, then generates and writes
 * one JSON file per level, followed by the tutorial. Options and scores are checked before the
 * output folder is made, so a bad call leaves nothing behind. Later failures stop the run at once,
 * and files already written stay.
 */
#include "tools/levelgen/LevelGenCommand.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/obstacles/ObstacleTypeLoader.h"
#include "engine/assets/Assets.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelJsonText.h"
#include "tools/levelgen/LevelStars.h"

namespace Nalvo2 {
namespace {

constexpr int MAX_LEVEL = 9999;

struct Options {
    std::string out;
    std::string assets; // where the obstacle types are read from
    std::string scores;
    int first = 1;
    int last = 100;
};

// Returns the exit code for bad arguments, so the caller can report and leave in one statement.
int Usage(std::ostream& err, const std::string& problem) {
    err << "glimmer_levelgen: " << problem << "\n"
        << "usage: glimmer_levelgen --out DIR [--first N] [--last N] [--scores FILE] [--assets DIR]\n";
    return 2;
}

std::optional<int> ReadNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // "12x". Empty text and numbers too large for an int come back as errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool WriteText(std::ostream& err, const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps line ends as they are in the text, so the files are the same on every
    // platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a failure such as a full disk shows in the check that
    // follows.
    file.close();
    if (!file) err << "glimmer_levelgen: cannot write " << path.string() << "\n";
    return static_cast<bool>(file);
}

std::optional<std::map<int, int>> LoadScores(std::ostream& err, const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        err << "glimmer_levelgen: cannot read " << path << "\n";
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value.
    const nlohmann::json value = nlohmann::json::parse(file, nullptr, false);
    if (value.is_discarded()) {
        err << "glimmer_levelgen: " << path << " is not valid JSON\n";
        return std::nullopt;
    }
    std::vector<std::string> problems;
    auto scores = ReadMeasuredScores(value, problems);
    // Bad entries are only reported; the run goes on with the scores that could be read.
    for (const auto& p : problems) err << "glimmer_levelgen: " << path << ": " << p << "\n";
    return scores;
}

} // namespace

int RunLevelGen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i + 1 >= args.size()) return Usage(err, arg + " needs a value");
        // Takes the next argument whatever it looks like, and the extra step keeps the loop from
        // reading it as an option.
        const std::string& value = args[++i];
        if (arg == "--out") {
            options.out = value;
        } else if (arg == "--assets") {
            options.assets = value;
        } else if (arg == "--scores") {
            options.scores = value;
        } else if (arg == "--first" || arg == "--last") {
            const auto number = ReadNumber(value);
            if (!number || *number < 1 || *number > MAX_LEVEL)
                return Usage(err, arg + " takes a level number from 1 to " + std::to_string(MAX_LEVEL));
            (arg == "--first" ? options.first : options.last) = *number;
        } else {
            return Usage(err, "unknown option " + arg);
        }
    }
    if (options.out.empty()) return Usage(err, "--out is required");
    // Checked after the loop because the options come in any order. --first 200 alone fails here,
    // since the last level defaults to 100.
    if (options.first > options.last) return Usage(err, "--first is after --last");

    std::map<int, int> scores;
    if (!options.scores.empty()) {
        auto loaded = LoadScores(err, options.scores);
        if (!loaded) return 1;
        scores = std::move(*loaded);
    }

    // Must come before the types are loaded, as their folder is looked up under this root.
    engine::Assets::SetRoot(options.assets.empty() ? options.out : options.assets);
    ObstacleTypeLoader loader;
    auto types = ObstacleTypeLoader::ToTable(loader.LoadFolder(ObstacleTypeLoader::TYPE_FOLDER));
    // Without types nothing can be placed, and every level would be written empty.
    if (types.empty()) {
        err << "glimmer_levelgen: no obstacle types under " << engine::Assets::Root() << "/"
            << ObstacleTypeLoader::TYPE_FOLDER << "\n";
        return 1;
    }
    const LevelGenerator generator(std::move(types));

    const std::filesystem::path outFolder(options.out);
    const std::filesystem::path folder = outFolder / "Level-2";
    std::error_code error;
    // An existing folder is no error, so a run can be repeated over its own output.
    std::filesystem::create_directories(folder, error);
    if (error) {
        err << "glimmer_levelgen: cannot make " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    int measured = 0;
    for (int number = options.first; number <= options.last; ++number) {
        // The seed comes from the level number alone, so with the same types level 50 is the same
        // whether it is made by itself or in a run from 1 to 100.
        LevelData level = generator.Generate(number);
        // A measured score replaces the thresholds Generate estimated; levels without one keep the
        // estimate. Scores for levels outside the range are not used or counted.
        if (auto found = scores.find(number); found != scores.end()) {
            const auto stars = StarsFromMeasuredScore(found->second);
            level.Star2Score = stars.Star2Score;
            level.Star3Score = stars.Star3Score;
            ++measured;
        }
        if (!WriteText(err, folder / ("Level " + std::to_string(number) + ".json"), LevelJsonText(level))) return 1;
    }
    // Written on every run, whichever levels were asked for.
    if (!WriteText(err, outFolder / "Level-Tutorial-2.json", LevelJsonText(LevelGenerator::Tutorial()))) return 1;
    out << "Wrote levels " << options.first << " to " << options.last << " and the tutorial to " << outFolder.string()
        << " (" << measured << " with measured star scores)\n";
    return 0;
}

} // namespace Nalvo2
