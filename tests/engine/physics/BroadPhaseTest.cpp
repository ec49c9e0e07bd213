// The grid changes only the speed: every cast gives what testing each collider would, also while
// colliders move, turn, switch off, change shape and wander far outside the grid.
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_test;
using engine::physics::PhysicsWorld;

namespace {

// One collider the reference sweep reaches, with its distance; the pair lets the tests check order
// and membership separately.
struct Expected {
    Collider2D* collider;
    float distance;
};

// Every registered collider tested one by one.
std::vector<Expected> BruteForce(const std::vector<Collider2D*>& all, Vector2 origin, float radius, Vector2 dir,
                                 float distance) {
    std::vector<Expected> out;
    // The direction is normalised here because the sweep is filled in by hand, while the tests
    // hand the same raw direction to the cast.
    engine::physics::CircleSweep sweep{origin, dir.normalized(), radius, distance};
    for (Collider2D* c : all) {
        // A collider without a shape, such as one on an inactive object, yields null here and is
        // passed over rather than counted as a miss.
        const auto* shape = PhysicsWorld::Current().ShapeOf(c);
        engine::physics::ShapeHit hit;
        if (shape && engine::physics::SweepCircle(*shape, sweep, hit)) out.push_back({c, hit.distance});
    }
    // std::sort promises no order among equal distances, so callers may compare distances by index
    // but must look a collider up among all entries at its distance.
    std::sort(out.begin(), out.end(), [](const Expected& a, const Expected& b) { return a.distance < b.distance; });
    return out;
}

} // namespace

// Runs 60 rounds of 40 random casts, each compared with BruteForce at three buffer sizes, and
// changes the scene after each round. The fixed seed makes a failing round and cast, which the
// messages print, come up again on the next run.
TEST_F(PhysicsTest, GridCastsMatchTestingEveryCollider) {
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    GameObject* board = GameObject::Create("board");
    std::vector<Collider2D*> all;
    for (int i = 0; i < 150; ++i) {
        // About half the colliders keep a rotation of exactly 0 and the rest get some angle, so
        // both axis-aligned and slanted faces occur.
        Pose pose{{uniform(-4, 4), uniform(-7, 7)}, uniform(0, 1) < 0.5f ? 0.0f : uniform(0, 360), {1, 1}};
        int kind = i % 3;
        // Only the box branch uses the parent, so the board carries the boxes whose index divides
        // by both 3 and 4: 0, 12, 24 and so on up to 144.
        Transform* parent = i % 4 == 0 ? board->transform() : nullptr;
        if (kind == 0)
            all.push_back(AddBox("box", pose, {uniform(0.1f, 1.2f), uniform(0.1f, 1.2f)}, 0, parent));
        else if (kind == 1)
            all.push_back(AddCircle("circle", pose, uniform(0.05f, 0.5f)));
        else
            all.push_back(AddTriangle("triangle", pose));
    }
    // The walls have to be added last: the stirring below leaves the final two entries alone, so
    // they stay active and in place throughout.
    all.push_back(AddBox("wall", {{-4.5f, 0}}, {0.2f, 16}));
    all.push_back(AddBox("wall", {{4.5f, 0}}, {0.2f, 16}));

    int compared = 0, nonEmpty = 0;
    for (int round = 0; round < 60; ++round) {
        for (int cast = 0; cast < 40; ++cast) {
            Vector2 origin{uniform(-5, 5), uniform(-8, 8)};
            // Casts 1, 9, 17, 25 and 33 of a round go along an axis. The cosine of a rounded
            // quarter turn is a tiny number rather than 0, so both components are rounded to whole
            // numbers to make the direction exact.
            float angle = cast % 8 == 1 ? 1.5707964f * static_cast<float>(rng() % 4) : uniform(0, 6.2831853f);
            Vector2 dir = cast % 8 == 1 ? Vector2{std::round(std::cos(angle)), std::round(std::sin(angle))}
                                        : Vector2{std::cos(angle), std::sin(angle)};
            float radius = uniform(0, 0.3f);
            // Every fourth cast is long enough to cross much of the scene, and the others are
            // short steps of at most 0.6.
            float distance = cast % 4 == 0 ? uniform(5, 20) : uniform(0, 0.6f);
            // Casts 5, 21 and 37 would be short by the line above and become unbounded instead.
            if (cast % 16 == 5) distance = INFINITY;
            auto expected = BruteForce(all, origin, radius, dir, distance);
            // A roomy buffer gets everything; the ball's buffer of 4 the nearest four.
            for (int capacity : {256, 4, 1}) {
                auto got = Cast(origin, radius, dir, distance, Physics2D::AllLayers, capacity);
                // The hit count is the smaller of what exists and what fits: with 7 expected, the
                // three capacities give 7, 4 and 1. It is an ASSERT because the loop below indexes
                // both lists.
                ASSERT_EQ(got.size(), std::min(expected.size(), static_cast<size_t>(capacity))) << round << "/" << cast;
                for (size_t i = 0; i < got.size(); ++i) {
                    // Comparing by index also checks the order and, with a small buffer, that the
                    // hits kept are the nearest ones.
                    EXPECT_TRUE(SameBits(got[i].distance, expected[i].distance)) << round << "/" << cast << " #" << i;
                    // The same collider at that distance (the order among ties is by place).
                    bool present = std::any_of(expected.begin(), expected.end(), [&](const Expected& e) {
                        // When several colliders tie at the last place that fits, whichever of
                        // them was returned is accepted.
                        return e.collider == got[i].collider && e.distance == got[i].distance;
                    });
                    EXPECT_TRUE(present) << round << "/" << cast << " #" << i;
                }
            }
            ++compared;
            // Adds one when the reference found at least one hit, which feeds the check at the
            // end.
            nonEmpty += !expected.empty();
        }
        // Stir the world between rounds.
        for (int k = 0; k < 12; ++k) {
            // Leaves out the two walls at the end of the list. The erase after the stirring keeps
            // the order of what remains, so they are still the last two in later rounds.
            Collider2D* c = all[static_cast<size_t>(rng() % (all.size() - 2))];
            switch (rng() % 6) {
            case 0: c->transform()->SetPosition({uniform(-4, 4), uniform(-7, 7), 0}); break;
            case 1: c->transform()->SetLocalEulerZ(uniform(0, 360)); break;
            case 2: c->transform()->SetPosition({uniform(-400, 400), uniform(-700, 700), 0}); break; // far out
            // A collider toggled an odd number of times in this round ends inactive and is dropped
            // from the list below. Nothing picks it again, so it stays inactive, and a cast that
            // still returned it would fail the comparison.
            case 3: c->gameObject()->SetActive(!c->gameObject()->activeSelf()); break;
            case 4:
                // Only boxes have a size to set; when the pick is a circle or a triangle this step
                // changes nothing.
                if (auto* box = dynamic_cast<BoxCollider2D*>(c)) box->SetSize({uniform(0.1f, 3), uniform(0.1f, 3)});
                break;
            default: c->SetOffset({uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)}); break;
            }
        }
        // Shifts the boxes under the board without touching their own transforms, so their shapes
        // must follow a change made to the parent.
        board->transform()->SetPosition({uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f), 0});
        // Inactive colliders are out of the brute force too.
        all.erase(std::remove_if(all.begin(), all.end(), [](Collider2D* c) { return !PhysicsWorld::Current().ShapeOf(c); }),
                  all.end());
    }
    // 60 rounds of 40 casts make 2400; changing either loop means changing this number.
    EXPECT_EQ(compared, 2400);
    // Two empty lists also agree, so this makes sure that a good share of the casts really hit
    // something.
    EXPECT_GT(nonEmpty, 800);
}

// A collider that only turns about its own origin has its shape rebuilt when a cast first reaches
// it: casts made before anything else reads the shapes give what testing each collider would,
// under parents that keep circles round and under one that squashes them.
TEST_F(PhysicsTest, TurnedCollidersMatchTestingEveryColliderAtTheirFirstCast) {
    std::mt19937 rng(11);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    GameObject* turned = GameObject::Create("turned");
    // A turn with an equal scale on both axes keeps right angles and round outlines, unlike the
    // unequal scale of the second parent.
    turned->transform()->SetLocalEulerZ(30);
    turned->transform()->SetLocalScale({1.5f, 1.5f, 1});
    GameObject* squashed = GameObject::Create("squashed");
    squashed->transform()->SetLocalScale({2, 0.5f, 1});
    Transform* parents[] = {nullptr, turned->transform(), squashed->transform()};
    std::vector<Collider2D*> all;
    for (int i = 0; i < 90; ++i) {
        Pose pose{{uniform(-3, 3), uniform(-5, 5)}, uniform(0, 360), {uniform(0.5f, 1.5f), uniform(0.5f, 1.5f)}};
        // Even indices make boxes, which take turns under the three parents: i = 0, 2 and 4 pick
        // entries 0, 2 and 1. The cast gives both arms of the conditional a common pointer type.
        Collider2D* c = i % 2 == 0 ? static_cast<Collider2D*>(AddBox("box", pose, {uniform(0.1f, 1), uniform(0.1f, 1)}, 0,
                                                                     parents[i % 3]))
                                   : AddCircle("circle", pose, uniform(0.05f, 0.4f));
        // With an offset, turning a collider about its own origin also carries its shape to
        // another place, so even a circle's shape changes.
        c->SetOffset({uniform(-0.4f, 0.4f), uniform(-0.4f, 0.4f)});
        all.push_back(c);
    }
    // Keeps a cast's inputs beside its hits, so that the reference can be worked out later from
    // the same numbers.
    struct Shot {
        Vector2 origin, dir;
        float radius, distance;
        std::vector<RaycastHit2D> hits;
    };
    for (int round = 0; round < 40; ++round) {
        // Only the local rotation changes, and the same collider may be picked more than once in a
        // round.
        for (int k = 0; k < 20; ++k) all[rng() % all.size()]->transform()->SetLocalEulerZ(uniform(0, 360));
        std::vector<Shot> shots;
        for (int cast = 0; cast < 30; ++cast) {
            float angle = uniform(0, 6.2831853f);
            Shot s{{uniform(-4, 4), uniform(-6, 6)}, {std::cos(angle), std::sin(angle)}, uniform(0, 0.3f),
                   cast % 3 == 0 ? uniform(5, 15) : uniform(0, 0.6f), {}};
            // All 30 casts are made before BruteForce runs, because BruteForce asks for every
            // collider's shape. Mixing the two loops would mean that later casts no longer come
            // first to the turned shapes.
            s.hits = Cast(s.origin, s.radius, s.dir, s.distance, Physics2D::AllLayers, 4);
            shots.push_back(s);
        }
        for (const Shot& s : shots) {
            // Nothing moves between the casts and this point, so the reference sees the scene
            // exactly as the casts did.
            auto expected = BruteForce(all, s.origin, s.radius, s.dir, s.distance);
            ASSERT_EQ(s.hits.size(), std::min<size_t>(expected.size(), 4)) << round;
            for (size_t i = 0; i < s.hits.size(); ++i)
                EXPECT_TRUE(SameBits(s.hits[i].distance, expected[i].distance)) << round << " #" << i;
        }
    }
}
