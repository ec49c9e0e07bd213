// ns per circle cast on a full board (9 × 13 bricks and four walls), ours beside Box2D 2.4's
// b2ShapeCast over the same shapes and casts, by each path a Box2D program could take to its
// candidates (Box2DCaster.h). Step casts are one ball step long (0.25); long casts cross the
// board (15), like the aim preview's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "bench/physics/Box2DCaster.h"
#include "bench/physics/OurBoard.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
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

// By Box2DPath.
constexpr const char* PATHS[] = {"EveryShape", "TreeQuery", "TreeRayCast", "WorldQuery"};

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

void Box2D(benchmark::State& state, const Scenario* s, Box2DPath path) {
    Box2DCaster caster(s->board, BALL_RADIUS);
    Box2DHit hits[CAPACITY];
    size_t i = 0;
    long found = 0;
    for (auto _ : state) {
        int n = caster.Cast(s->casts[i++ % CAST_COUNT], hits, CAPACITY, path);
        benchmark::DoNotOptimize(hits);
        found += n;
    }
    state.counters["hits/cast"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// How often Box2D's paths agree with ours: on the hit count and the shapes hit (the same pieces,
// nearest first), and on the nearest hit within 0.02. Box2D works to a skin of 0.005 (its
// polygons reach that much farther, its circles that much less), so the casts that differ are
// those grazing a shape by less than that; every path of Box2D must agree with the others.
void PrintAgreement(const Scenario& s) {
    std::vector<engine::Transform*> pieces = BuildOurBoard(s.board);
    std::map<const engine::Transform*, int> pieceOf;
    for (size_t k = 0; k < pieces.size(); ++k) pieceOf[pieces[k]] = static_cast<int>(k);
    Box2DCaster caster(s.board, BALL_RADIUS);
    int sameNearest = 0, sameHits = 0, pathsAgree = 0;
    for (const CastCase& c : s.casts) {
        RaycastHit2D ours[CAPACITY];
        int n = OurCast(c, ours);
        Box2DHit theirs[4][CAPACITY];
        int m[4];
        for (int p = 0; p < 4; ++p) m[p] = caster.Cast(c, theirs[p], CAPACITY, static_cast<Box2DPath>(p));
        bool paths = true;
        for (int p = 1; p < 4; ++p) {
            paths = paths && m[p] == m[0];
            for (int k = 0; paths && k < m[0]; ++k) paths = theirs[p][k].shape == theirs[0][k].shape;
        }
        pathsAgree += paths;
        const Box2DHit* t = theirs[static_cast<int>(Box2DPath::TreeRayCast)];
        const int mt = m[static_cast<int>(Box2DPath::TreeRayCast)];
        if ((n == 0 && mt == 0) || (n > 0 && mt > 0 && std::fabs(ours[0].distance - t[0].distance) < 0.02f)) ++sameNearest;
        bool same = n == mt;
        for (int k = 0; same && k < n; ++k) same = pieceOf[ours[k].collider->transform()] == t[k].shape;
        sameHits += same;
    }
    std::printf("%-12s Box2D agrees with ours on the hit count and shapes on %d of %d casts, on the nearest hit on %d;"
                " its four paths agree with each other on %d\n",
                s.name.c_str(), sameHits, CAST_COUNT, sameNearest, pathsAgree);
}

// The console output, then a table of the medians of every scenario with the ratios to Box2D, in
// CPU time (on a shared machine the wall time also counts the other programs' turns).
class MedianTable : public benchmark::ConsoleReporter {
public:
    MedianTable() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nmedian ns per cast      ours  after a brick turned |  Box2D: every shape   tree query  tree ray cast"
                    "  world query | best Box2D  ratio\n");
        for (const char* scenario : {"boxes/step", "boxes/long", "mixed/step", "mixed/long"}) {
            std::string s = scenario;
            double ours = Get("CircleCast/" + s), turned = Get("CircleCast_AfterBrickTurned/" + s);
            if (ours <= 0) continue;
            double best = 0;
            std::printf("%-14s %10.1f %12.1f          |", scenario, ours, turned);
            for (const char* path : PATHS) {
                double t = Get(std::string("Box2D_") + path + "/" + s);
                std::printf(" %12.1f", t);
                if (t > 0 && (best == 0 || t < best)) best = t;
            }
            std::printf(" | %10.1f %5.1fx\n", best, best / ours);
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
        for (int path = 0; path < 4; ++path)
            median(benchmark::RegisterBenchmark((std::string("Box2D_") + PATHS[path] + "/" + s.name).c_str(), Box2D, p,
                                                static_cast<Box2DPath>(path)));
    }
    MedianTable reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
