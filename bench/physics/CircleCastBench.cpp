// ns per circle cast on a full board (9 × 13 bricks and four walls), ours beside Box2D 2.4's
// b2ShapeCast over the same shapes and casts. Step casts are one ball step long (0.25); long
// casts cross the board (15), like the aim preview's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "bench/physics/Box2DCaster.h"
#include "bench/physics/OurBoard.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace {

using namespace bench;
using engine::Physics2D;
using engine::RaycastHit2D;

constexpr int CAST_COUNT = 4096;
constexpr int CAPACITY = 4;

struct Scenario {
    std::string name;
    std::vector<BoardPiece> board;
    std::vector<CastCase> casts;
};

Scenario MakeScenario(const char* name, bool mixed, float distance, unsigned seed) {
    Scenario s{name, FullBoard(mixed), {}};
    BuildOurBoard(s.board);
    s.casts = Casts(CAST_COUNT, distance, seed, IsFreeForBall);
    return s;
}

int OurCast(const CastCase& c, RaycastHit2D* hits) {
    return Physics2D::CircleCast(c.origin, BALL_RADIUS, c.direction, c.distance, Physics2D::AllLayers, hits, CAPACITY);
}

enum class Between { Nothing, BallMoves, BrickMoves };

void Ours(benchmark::State& state, const Scenario* s, Between between) {
    std::vector<engine::Transform*> bricks = BuildOurBoard(s->board);
    engine::Transform* ball = engine::GameObject::Create("ball")->transform();
    RaycastHit2D hits[CAPACITY];
    OurCast(s->casts[0], hits); // lays out the grid
    size_t i = 0;
    long found = 0;
    for (auto _ : state) {
        const CastCase& c = s->casts[i++ % CAST_COUNT];
        if (between == Between::BallMoves) ball->SetPosition({c.origin.x, c.origin.y, 0});
        if (between == Between::BrickMoves) bricks[60]->SetLocalEulerZ(static_cast<float>(i & 1) * 3.0f);
        int n = OurCast(c, hits);
        benchmark::DoNotOptimize(hits);
        found += n;
    }
    state.counters["hits/cast"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void Box2D(benchmark::State& state, const Scenario* s, bool useTree) {
    Box2DCaster caster(s->board);
    Box2DHit hits[CAPACITY];
    size_t i = 0;
    long found = 0;
    for (auto _ : state) {
        int n = caster.Cast(s->casts[i++ % CAST_COUNT], BALL_RADIUS, hits, CAPACITY, useTree);
        benchmark::DoNotOptimize(hits);
        found += n;
    }
    state.counters["hits/cast"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// How often the two engines agree on the nearest hit, within 0.02. Box2D works to a skin of
// 0.005 (its polygons reach that much farther, its circles that much less), so the casts that
// differ are those grazing a shape by less than that.
void PrintAgreement(const Scenario& s) {
    BuildOurBoard(s.board);
    Box2DCaster caster(s.board);
    int same = 0;
    for (const CastCase& c : s.casts) {
        RaycastHit2D ours[CAPACITY];
        Box2DHit theirs[CAPACITY];
        int n = OurCast(c, ours);
        int m = caster.Cast(c, BALL_RADIUS, theirs, CAPACITY, true);
        if ((n == 0 && m == 0) || (n > 0 && m > 0 && std::fabs(ours[0].distance - theirs[0].distance) < 0.02f)) ++same;
    }
    std::printf("%-12s nearest hit agrees with Box2D on %d of %d casts\n", s.name.c_str(), same, CAST_COUNT);
}

// The console output, then a table of the medians of every scenario with the ratios to Box2D.
class MedianTable : public benchmark::ConsoleReporter {
public:
    MedianTable() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nmedian ns per cast      ours  after a brick turned  Box2D tree+b2ShapeCast  b2ShapeCast on every shape\n");
        for (const char* scenario : {"boxes/step", "boxes/long", "mixed/step", "mixed/long"}) {
            std::string s = scenario;
            double ours = Get("CircleCast/" + s), turned = Get("CircleCast_AfterBrickTurned/" + s);
            double tree = Get("Box2D_TreeAndShapeCast/" + s), every = Get("Box2D_ShapeCastEveryShape/" + s);
            if (ours <= 0) continue;
            std::printf("%-14s %10.1f %12.1f %14.1f (%5.1fx) %14.1f (%6.1fx)\n", scenario, ours, turned, tree, tree / ours,
                        every, every / ours);
        }
    }

private:
    double Get(const std::string& name) const {
        auto it = medians_.find(name);
        return it == medians_.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    static const Scenario scenarios[] = {
        MakeScenario("boxes/step", false, 0.25f, 1),
        MakeScenario("boxes/long", false, 15.0f, 2),
        MakeScenario("mixed/step", true, 0.25f, 3),
        MakeScenario("mixed/long", true, 15.0f, 4),
    };
    for (const Scenario& s : scenarios) PrintAgreement(s);
    for (const Scenario& s : scenarios) {
        const Scenario* p = &s;
        // Medians of nine runs, side by side in one process.
        auto median = [](benchmark::internal::Benchmark* b) { b->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.1); };
        median(benchmark::RegisterBenchmark(("CircleCast/" + s.name).c_str(), Ours, p, Between::Nothing));
        median(benchmark::RegisterBenchmark(("CircleCast_AfterBallMoved/" + s.name).c_str(), Ours, p, Between::BallMoves));
        median(benchmark::RegisterBenchmark(("CircleCast_AfterBrickTurned/" + s.name).c_str(), Ours, p, Between::BrickMoves));
        median(benchmark::RegisterBenchmark(("Box2D_TreeAndShapeCast/" + s.name).c_str(), Box2D, p, true));
        median(benchmark::RegisterBenchmark(("Box2D_ShapeCastEveryShape/" + s.name).c_str(), Box2D, p, false));
    }
    MedianTable reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
