// ns per ball per fixed step of the ball stream, with 100 and 1,000 balls in flight in a walled
// box with 7 rows of 9 bricks: what one step of the ball controller costs for each ball, its casts,
// bounces and contact reports included. The target is 1,000 balls in under 1 ms per step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "core/components/Components.h"
#include "core/components/SharedRecords.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/balls/BallController.h"
#include "screens/tutorial/TutorialSystem.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace Nalvo2;

constexpr float HALF_W = 2.8f, TOP = 4.0f, FLOOR = -4.0f, RADIUS = 0.06f;
constexpr int LAYER = 8;

// Counts the contacts, as the obstacle runtime would hear them.
class CountingRuntime : public engine::Component, public IObstacleHitSink {
public:
    void OnBallHit(int, int) override { ++hits; }
    void OnWaitDestroyHit(int, int) override {}
    long hits = 0;
};

GameObject* Box(Vector2 centre, Vector2 size, int hp) {
    GameObject* o = GameObject::Create("Box");
    o->transform()->SetPosition({centre.x, centre.y, 0});
    o->SetLayer(LAYER);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    if (hp > 0)
        Components::MapHitPoint->Add(o->GetInstanceID(), std::make_shared<HitPointComponent>(hp, nullptr, nullptr));
    return o;
}

struct Stream {
    BallData data;
    BallLinePreviewData lineData;
    BallController* controller = nullptr;
    CountingRuntime* runtime = nullptr;
};

// The board, then a shot whose balls are all set flying from random free places in random
// directions; the floor is a plain wall, so the count in flight stays the same.
void Build(Stream& s, int balls) {
    engine::Runtime::Reset();
    Systems::Init();
    Systems::Tutorial->EndTutorial();
    Components::Init();
    Box({-HALF_W - 0.5f, 0}, {1, 20}, 0);
    Box({HALF_W + 0.5f, 0}, {1, 20}, 0);
    Box({0, TOP + 0.5f}, {20, 1}, 0);
    Box({0, FLOOR - 0.5f}, {20, 1}, 0);
    for (int row = 0; row < 7; ++row)
        for (int col = -4; col <= 4; ++col) Box({col * 0.6f, -1.5f + row * 0.5f}, {0.5f, 0.4f}, 1000);

    auto tmpl = std::make_shared<engine::ObjectTemplate>();
    tmpl->name = "Ball";
    tmpl->renderer = engine::SpriteRendererRecipe{};
    s.data.Template = tmpl;
    s.data.NumberBalls = balls;
    s.data.Speed = 9.0f;
    s.data.SpeedX = 13.0f;
    s.data.Radius = RADIUS;
    s.data.TickDist2Balls = 1;
    s.data.CollideLayer = engine::LayerMask::Bit(LAYER);
    s.data.SetScale(1.0f);
    s.runtime = GameObject::Create("Runtime")->AddComponent<CountingRuntime>();
    s.controller = GameObject::Create("Balls")->AddComponent<BallController>();
    s.controller->SetModeData(s.data, s.lineData);
    s.controller->m_HitSink = s.runtime;
    s.controller->BehaviourStart(nullptr);
    Components::Level->startPosY = FLOOR + 0.1f;
    Components::Level->shootDirect = Vector3(0.3f, 1.0f, 0.0f).normalized();
    s.controller->OnEventRaise(GameEvent::TEST_SHOT_BALL, {}, {Vector3{0, 0, 0}, Components::Level->shootDirect});
    for (int i = 0; i < 8; ++i) engine::Runtime::Step(1.0 / 60.0); // the launch waits seven frames
    Components::Level->ballPool->Clear();

    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> x(-HALF_W + RADIUS, HALF_W - RADIUS), y(FLOOR + RADIUS, TOP - RADIUS);
    std::uniform_real_distribution<float> angle(0.0f, 2.0f * engine::Mathf::PI);
    engine::RaycastHit2D hit;
    for (int id : s.controller->ListBallObjID()) {
        BallComponent& b = Components::MapBall->Get(id);
        Vector3 p;
        do p = {x(rng), y(rng), 0};
        while (engine::Physics2D::CircleCast(p.xy(), RADIUS, {1, 0}, 0.0f, ~0, &hit, 1) > 0);
        float a = angle(rng);
        b.Position = b.Position0 = p;
        b.Direct = {std::cos(a), std::sin(a), 0};
        b.IsDelay = false;
        b.obj->SetActive(true);
    }
}

void BallStep(benchmark::State& state) {
    int balls = static_cast<int>(state.range(0));
    Stream s;
    Build(s, balls);
    for (int i = 0; i < 60; ++i) s.controller->CustomBehaviourFixedUpdate(1.0f / 60.0f, true); // settle
    long hitsBefore = s.runtime->hits;
    for (auto _ : state) s.controller->CustomBehaviourFixedUpdate(1.0f / 60.0f, true);
    state.counters["ns/ball"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * balls,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["hits/ball/step"] =
        static_cast<double>(s.runtime->hits - hitsBefore) / (static_cast<double>(state.iterations()) * balls);
    engine::Runtime::Reset();
}

} // namespace

// 1,200 steps: the first 20 s of a shot, through the speed-up at 10 s and the nudges after 12 s.
BENCHMARK(BallStep)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    engine::Debug::SetEnabled(false); // the shot's log lines would drown the table
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
