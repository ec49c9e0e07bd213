// A whole Level game simulated headless by the built-in player, from the scene start to the
// result: milliseconds per level, the ball stream's fixed steps per second of wall time, and the
// game seconds simulated per wall second (the steps at the game's fixed 1/60 s). The "frames"
// runs time only the frames after the game scene's first one, the simulation itself, by the main
// thread's CPU time: on a shared machine its wall time also counts the other programs' turns.
#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include "app/AutoPlayer.h"
#include "app/GameScenes.h"
#include "app/HeadlessGame.h"
#include "app/RunSetup.h"
#include "app/SceneRecords.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "services/PrefsHost.h"

namespace {

app::Options LevelOptions(int level) {
    app::Options options;
    options.level = level;
    options.autoplay = true;
    options.seed = 1;
    options.headless = true;
    return options;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Count(benchmark::State& state, long steps) {
    state.counters["fixed_steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(static_cast<double>(steps) / 60.0, benchmark::Counter::kIsRate);
}

void BM_PlayLevel(benchmark::State& state) {
    engine::Debug::SetEnabled(false);
    long steps = 0;
    for (auto _ : state) {
        auto result = app::PlayHeadless(LevelOptions(static_cast<int>(state.range(0))));
        if (!result) {
            state.SkipWithError("the game did not end");
            break;
        }
        steps += result->fixedSteps;
    }
    Count(state, steps);
}

// As PlayHeadless, with the clock read around the frames after the game scene's first.
void BM_PlayLevelFrames(benchmark::State& state) {
    engine::Debug::SetEnabled(false);
    const app::Options options = LevelOptions(static_cast<int>(state.range(0)));
    long steps = 0;
    for (auto _ : state) {
        std::optional<app::GameResult> result;
        engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
        app::InstallInput(options);
        Root::PrefsHost::OpenInMemory();
        app::ResetRecords();
        app::RegisterScenes(options, [&result](const app::GameResult& r) { result = r; });
        engine::SceneManager::LoadSceneNow(app::BOOT_SCENE);
        long frame = 0;
        for (; frame < 100'000 && engine::SceneManager::activeSceneIndex() != app::GAME_SCENE; ++frame)
            engine::Runtime::Step(options.dt);
        engine::Runtime::Step(options.dt); // the game scene's first frame
        const double start = ThreadSeconds();
        for (; frame < 2'000'000 && !result; ++frame) engine::Runtime::Step(options.dt);
        state.SetIterationTime(ThreadSeconds() - start);
        app::EndRun();
        if (!result) {
            state.SkipWithError("the game did not end");
            break;
        }
        steps += result->fixedSteps;
    }
    // Per CPU second of the timed frames.
    state.counters["game_s_per_cpu_s"] =
        benchmark::Counter(static_cast<double>(steps) / 60.0, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_PlayLevel)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PlayLevelFrames)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->UseManualTime();
BENCHMARK_MAIN();
