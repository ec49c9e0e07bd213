// A whole Level game simulated headless by the built-in player, from the scene start to the
// result: milliseconds per level, the ball stream's fixed steps per second of wall time, and the
// game seconds simulated per wall second (the steps at the game's fixed 1/60 s).
#include <benchmark/benchmark.h>

#include "app/HeadlessGame.h"
#include "engine/log/Debug.h"

namespace {

void BM_PlayLevel(benchmark::State& state) {
    engine::Debug::SetEnabled(false);
    app::Options options;
    options.level = static_cast<int>(state.range(0));
    options.autoplay = true;
    options.seed = 1;
    long steps = 0;
    for (auto _ : state) {
        auto result = app::PlayHeadless(options);
        if (!result) {
            state.SkipWithError("the game did not end");
            break;
        }
        steps += result->fixedSteps;
    }
    state.counters["fixed_steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(static_cast<double>(steps) / 60.0, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_PlayLevel)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_MAIN();
