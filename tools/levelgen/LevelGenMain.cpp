// glimmer_levelgen: writes the Level mode's levels and the tutorial level into an asset folder.
//   glimmer_levelgen --out assets [--first 1] [--last 100] [--scores scores.json] [--types DIR]
// The obstacle types are read from the asset folder (--types, default the --out folder); with
// --scores, the star thresholds come from the auto-player's measured scores where it has one.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/obstacles/ObstacleTypeLoader.h"
#include "engine/assets/Assets.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelJsonText.h"
#include "tools/levelgen/LevelStars.h"

namespace {

struct Options {
    std::string out;
    std::string types;
    std::string scores;
    int first = 1;
    int last = 100;
};

int Usage(const std::string& problem) {
    std::cerr << "glimmer_levelgen: " << problem << "\n"
              << "usage: glimmer_levelgen --out DIR [--first N] [--last N] [--scores FILE] [--types DIR]\n";
    return 2;
}

std::optional<int> ReadNumber(const std::string& text) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) std::cerr << "glimmer_levelgen: cannot write " << path.string() << "\n";
    return static_cast<bool>(file);
}

std::optional<std::map<int, int>> LoadScores(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "glimmer_levelgen: cannot read " << path << "\n";
        return std::nullopt;
    }
    const nlohmann::json value = nlohmann::json::parse(file, nullptr, false);
    if (value.is_discarded()) {
        std::cerr << "glimmer_levelgen: " << path << " is not valid JSON\n";
        return std::nullopt;
    }
    std::vector<std::string> problems;
    auto scores = Nalvo2::ReadMeasuredScores(value, problems);
    for (const auto& p : problems) std::cerr << "glimmer_levelgen: " << path << ": " << p << "\n";
    return scores;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i + 1 >= args.size()) return Usage(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--out") {
            options.out = value;
        } else if (arg == "--types") {
            options.types = value;
        } else if (arg == "--scores") {
            options.scores = value;
        } else if (arg == "--first" || arg == "--last") {
            const auto number = ReadNumber(value);
            if (!number || *number < 1) return Usage(arg + " takes a level number from 1");
            (arg == "--first" ? options.first : options.last) = *number;
        } else {
            return Usage("unknown option " + arg);
        }
    }
    if (options.out.empty()) return Usage("--out is required");
    if (options.first > options.last) return Usage("--first is after --last");

    std::map<int, int> scores;
    if (!options.scores.empty()) {
        auto loaded = LoadScores(options.scores);
        if (!loaded) return 1;
        scores = std::move(*loaded);
    }

    engine::Assets::SetRoot(options.types.empty() ? options.out : options.types);
    Nalvo2::ObstacleTypeLoader loader;
    auto types = Nalvo2::ObstacleTypeLoader::ToTable(loader.LoadFolder(Nalvo2::ObstacleTypeLoader::TYPE_FOLDER));
    if (types.empty()) {
        std::cerr << "glimmer_levelgen: no obstacle types under " << engine::Assets::Root() << "/"
                  << Nalvo2::ObstacleTypeLoader::TYPE_FOLDER << "\n";
        return 1;
    }
    const Nalvo2::LevelGenerator generator(std::move(types));

    const std::filesystem::path out(options.out);
    const std::filesystem::path folder = out / "Level-2";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "glimmer_levelgen: cannot make " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    int measured = 0;
    for (int number = options.first; number <= options.last; ++number) {
        Nalvo2::LevelData level = generator.Generate(number);
        if (auto found = scores.find(number); found != scores.end()) {
            const auto stars = Nalvo2::StarsFromMeasuredScore(found->second);
            level.Star2Score = stars.Star2Score;
            level.Star3Score = stars.Star3Score;
            ++measured;
        }
        if (!WriteText(folder / ("Level " + std::to_string(number) + ".json"), Nalvo2::LevelJsonText(level)))
            return 1;
    }
    if (!WriteText(out / "Level-Tutorial-2.json", Nalvo2::LevelJsonText(Nalvo2::LevelGenerator::Tutorial())))
        return 1;
    std::cout << "Wrote levels " << options.first << " to " << options.last << " and the tutorial to " << out.string()
              << " (" << measured << " with measured star scores)\n";
    return 0;
}
