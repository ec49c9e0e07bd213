// Cost of advancing running tweens: ns per tween update, and allocations once running (must be 0).
// Tweens::Update is timed on its own, without the rest of the runtime's frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

std::vector<Transform*> MakeTransforms(int count, Transform* parent = nullptr) {
    std::vector<Transform*> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(GameObject::Create("t", parent)->transform());
    return out;
}

void Fresh() {
    Runtime::Reset();
    Tweens::Init(true, true, LogBehaviour::ErrorsOnly);
    Tweens::Clear();
}

// Times `updates` per iteration; reports ns per tween update and allocations per frame.
void RunFrames(benchmark::State& state, long tweensPerFrame) {
    for (int i = 0; i < 30; ++i) Tweens::Update(FRAME, FRAME); // every tween started
    long allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        long before = g_allocations.load(std::memory_order_relaxed);
        auto start = std::chrono::steady_clock::now();
        Tweens::Update(FRAME, FRAME);
        auto end = std::chrono::steady_clock::now();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        double s = std::chrono::duration<double>(end - start).count();
        seconds += s;
        state.SetIterationTime(s);
    }
    auto frames = static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(tweensPerFrame);
    state.counters["ns_per_tween_update"] = seconds * 1e9 / (frames * static_cast<double>(tweensPerFrame));
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.SetItemsProcessed(state.iterations() * tweensPerFrame);
    if (allocations != 0) state.SkipWithError("tween updates allocated");
    Tweens::Clear();
    Runtime::Reset();
}

// The common case: local moves of scene objects, endless back and forth.
void BM_LocalMoves(benchmark::State& state) {
    Fresh();
    auto count = static_cast<int>(state.range(0));
    for (Transform* t : MakeTransforms(count))
        Tweens::MoveLocal(t, {1, 2, 0}, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    RunFrames(state, count);
}
BENCHMARK(BM_LocalMoves)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A mix like a busy screen: world moves under a parent, scales, real-time rotations, value tweens
// with callbacks and curve eases.
void BM_MixedTweens(benchmark::State& state) {
    Fresh();
    auto count = static_cast<int>(state.range(0));
    Transform* parent = GameObject::Create("board")->transform();
    parent->SetPosition({3, -2, 0});
    std::vector<Transform*> targets = MakeTransforms(count, parent);
    float sink = 0;
    AnimationCurve curve{{0, 0, 0, 3}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}};
    for (int i = 0; i < count; ++i) {
        Transform* t = targets[static_cast<size_t>(i)];
        switch (i % 5) {
        case 0: Tweens::Move(t, {4, 4, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo); break;
        case 1: Tweens::Scale(t, 1.2f, 0.3f).SetEase(Ease::InQuad).SetLoops(-1, LoopType::Yoyo).SetUpdate(true); break;
        case 2: Tweens::Rotate(t, -90, 1).SetRelative().SetEase(Ease::OutBack).SetLoops(-1); break;
        case 3: Tweens::Value(0, 10, 0.5f, [&sink](float v) { sink += v; }).SetLoops(-1); break;
        default: Tweens::ScaleY(t, 2, 0.4f).SetEase(curve).SetLoops(-1, LoopType::Yoyo); break;
        }
    }
    RunFrames(state, count);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_MixedTweens)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Sequences of four tweens and two callbacks, looping; counts every tween inside as one update.
void BM_Sequences(benchmark::State& state) {
    Fresh();
    auto count = static_cast<int>(state.range(0));
    int calls = 0;
    for (Transform* t : MakeTransforms(count)) {
        Tweens::NewSequence()
            .Append(Tweens::ScaleX(t, 1.5f, 0.2f))
            .Join(Tweens::MoveLocalY(t, 1, 0.4f))
            .AppendCallback([&calls] { ++calls; })
            .Append(Tweens::ScaleX(t, 1, 0.2f))
            .Insert(0.1f, Tweens::RotateLocal(t, 45, 0.5f))
            .InsertCallback(0.3f, [&calls] { ++calls; })
            .SetLoops(-1, LoopType::Restart);
    }
    RunFrames(state, count * 4L);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Sequences)->Arg(2500)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A tween's whole life with recycling: made, run for one frame to its end, returned to the pool.
void BM_CreateAndFinish(benchmark::State& state) {
    Fresh();
    auto count = static_cast<int>(state.range(0));
    std::vector<Transform*> targets = MakeTransforms(count);
    auto burst = [&] {
        for (Transform* t : targets) Tweens::MoveLocalX(t, 3, 0.01f).SetEase(Ease::OutCubic);
        Tweens::Update(FRAME, FRAME);
    };
    burst();
    long allocations = 0;
    for (auto _ : state) {
        long before = g_allocations.load(std::memory_order_relaxed);
        burst();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_tween"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * count);
    state.counters["tween_lives"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Tweens::Clear();
    Runtime::Reset();
}
BENCHMARK(BM_CreateAndFinish)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
