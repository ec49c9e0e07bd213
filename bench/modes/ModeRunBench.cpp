// Whole games of the endless modes simulated headless by the built-in player: milliseconds per
// game and the ball stream's fixed steps per second of wall time. Rapid runs on its authored
// pattern files and on its densest file alone (an asset folder whose Rapid patterns are only the
// file with the most obstacles), side by side.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/HeadlessGame.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "gameplay/modes/EndlessModeController.h"

namespace {

namespace fs = std::filesystem;

// The authored assets with "Rapid/Pattern 1" replaced by the densest pattern file, alone.
class DensestRapidAssets {
public:
    DensestRapidAssets() : m_Authored(engine::Assets::Root()) {
        m_Dir = fs::temp_directory_path() / ("glimmer-bench-rapid-" + std::to_string(::getpid()));
        fs::create_directories(m_Dir / "Rapid");
        for (const auto& entry : fs::directory_iterator(m_Authored))
            if (entry.path().filename() != "Rapid") fs::create_directory_symlink(entry.path(), m_Dir / entry.path().filename());
        std::vector<std::string> texts, names;
        Nalvo2::EndlessModeController::LoadPatternFiles("Rapid", texts, names);
        size_t densest = 0, most = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            std::string error;
            auto table = Nalvo2::EndlessModeController::ParsePattern(texts[i], error);
            size_t filled = 0;
            if (table) table->ReadData([&](int, int, int v) { filled += v >= 0; });
            if (filled > most) most = filled, densest = i;
        }
        if (!texts.empty()) std::ofstream(m_Dir / "Rapid" / "Pattern 1.txt") << texts[densest];
    }
    ~DensestRapidAssets() {
        engine::Assets::SetRoot(m_Authored);
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }
    std::string Root() const { return m_Dir.string(); }

private:
    std::string m_Authored;
    fs::path m_Dir;
};

void PlayMode(benchmark::State& state, const std::string& mode) {
    engine::Debug::SetEnabled(false);
    app::Options options;
    options.mode = mode;
    options.autoplay = true;
    options.seed = 1;
    long steps = 0;
    for (auto _ : state) {
        auto result = app::PlayHeadless(options);
        if (!result || !result->finished()) {
            state.SkipWithError("the game did not end");
            break;
        }
        steps += result->fixedSteps;
    }
    state.counters["fixed_steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["fixed_steps_per_game"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}

void BM_Rapid(benchmark::State& state) { PlayMode(state, "rapid"); }

void BM_RapidDensestBoard(benchmark::State& state) {
    DensestRapidAssets assets;
    engine::Assets::SetRoot(assets.Root());
    PlayMode(state, "rapid");
}

void BM_Classic(benchmark::State& state) { PlayMode(state, "classic"); }

} // namespace

BENCHMARK(BM_Rapid)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RapidDensestBoard)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Classic)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_MAIN();
