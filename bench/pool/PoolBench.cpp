// Cost of taking and returning pooled copies against copying templates afresh: balls, labels and
// effects go through the pool many times a turn.
#include <benchmark/benchmark.h>

#include "core/pool/ScenePool.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Runtime.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A root with two children, each with a sprite renderer, so both benchmarks copy the same
// three-object tree.
engine::GameObject* MakeTemplate() {
    engine::GameObject* brick = engine::GameObject::Create("Brick");
    brick->SetActive(false);
    brick->AddComponent<engine::SpriteRenderer>();
    engine::GameObject::Create("HP", brick->transform())->AddComponent<engine::SpriteRenderer>();
    engine::GameObject::Create("Shadow", brick->transform())->AddComponent<engine::SpriteRenderer>();
    return brick;
}

void TakeAndReturn(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::GameObject* prefab = MakeTemplate();
    Nalvo2::ScenePool::CreatePool(prefab, 1);
    for (auto _ : state) {
        engine::GameObject* copy = Nalvo2::ScenePool::Spawn(prefab);
        // Each copy goes back before the next is taken, so at most one is out and the loop
        // measures reuse, not a growing pool.
        Nalvo2::ScenePool::Recycle(copy);
    }
    engine::Runtime::Reset();
}
BENCHMARK(TakeAndReturn);

// The baseline for TakeAndReturn: same template, no pool.
void CopyAndDestroy(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::GameObject* prefab = MakeTemplate();
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(prefab);
        // Destroying is timed too, as Recycle is above, so both figures cover a copy from start to
        // end and copies don't pile up over the iterations.
        engine::DestroyImmediate(copy);
    }
    engine::Runtime::Reset();
}
BENCHMARK(CopyAndDestroy);

} // namespace
