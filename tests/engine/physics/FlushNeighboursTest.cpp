// Bricks laid side by side by the board's formula share face lines; a circle hitting their seam
// gets bit-identical distances and centres from both, which the ball code compares exactly.
#include <cmath>
#include <functional>

#include "tests/engine/physics/PhysicsScene.h"

using namespace physics_test;

namespace {

// The side of one cell, and so the distance between neighbouring centres along a row or a column.
constexpr float CELL = 0.6174f;
// The centre of the cell at column 0, row 0; columns count to the right and rows upwards.
constexpr Vector2 ZERO_POINT{-2.4696f, 1.137f};

// The board's placement: no gap between cells, local scale 0.4 and a collider of 2.5 cells.
Vector2 CellCentre(int col, int row) { return {ZERO_POINT.x + CELL * col, ZERO_POINT.y + CELL * row}; }

// The scale of 0.4 and the size of 2.5 cells multiply to one cell, so neighbours meet without a
// gap. Scale, size and position each add their own rounding, which is why equal faces cannot be
// taken for granted.
Collider2D* Brick(int col, int row, float degrees = 0) {
    return AddBox("brick", {CellCentre(col, row), degrees, {0.4f, 0.4f}}, {CELL * 2.5f, CELL * 2.5f});
}

// Sized by its scale of one cell rather than by its points, so its edges come from a different
// calculation than a brick's.
Collider2D* Triangle(int col, int row, float degrees = 0) {
    return AddTriangle("triangle", {CellCentre(col, row), degrees, {CELL, CELL}});
}

// Casts at the seam point on the face line `faceLine` (x or y) from the side `outward`.
void ExpectIdenticalPair(Vector2 seam, Vector2 outward, Collider2D* a, Collider2D* b, const std::string& what) {
    // Three radii and fifteen angles make 45 casts for each seam point. Multiples of ten are exact
    // in a float, so the loop does include 70.
    for (float radius : {0.05f, 0.0891f, 0.2f}) {
        for (float degrees = -70; degrees <= 70; degrees += 10) {
            float rad = degrees * Mathf::Deg2Rad;
            // The cast direction: against `outward`, turned by `degrees`.
            Vector2 in = -outward;
            // Turns the inward direction by the angle. Staying within 70 degrees keeps every cast
            // moving towards the face.
            Vector2 dir{in.x * std::cos(rad) - in.y * std::sin(rad), in.x * std::sin(rad) + in.y * std::cos(rad)};
            Vector2 contactCentre = seam + outward * radius;
            // Goes back 1.3 from the place where the circle touches the seam, so contact comes
            // after about 1.3 of the 3 allowed.
            Vector2 origin = contactCentre - dir * 1.3f;
            auto hits = Cast(origin, radius, dir, 3);
            std::string where = what + " r=" + std::to_string(radius) + " angle=" + std::to_string(degrees);
            // The cast runs on past the seam and may meet other bricks, so more than two hits are
            // fine as long as the pair comes first.
            ASSERT_GE(hits.size(), 2u) << where;
            // Which of the two comes first is left open, as their distances are equal.
            EXPECT_TRUE((hits[0].collider == a && hits[1].collider == b) || (hits[0].collider == b && hits[1].collider == a))
                << where;
            // Being close is not enough: a difference in the last bit would make one brick nearer
            // than the other.
            EXPECT_TRUE(SameBits(hits[0].distance, hits[1].distance)) << where;
            EXPECT_TRUE(SameBits(hits[0].centroid.x, hits[1].centroid.x)) << where;
            EXPECT_TRUE(SameBits(hits[0].centroid.y, hits[1].centroid.y)) << where;
            // Both must report the face's own normal exactly, not one leaning away from the corner
            // at the seam.
            EXPECT_EQ(hits[0].normal, outward) << where;
            EXPECT_EQ(hits[1].normal, outward) << where;
        }
    }
}

} // namespace

// A quarter turn leaves a square brick's outline the same, so the second case checks that rotation
// brings no rounding into the shared faces.
TEST_F(PhysicsTest, SeamsInARowGiveIdenticalHits) {
    struct Case {
        const char* name;
        std::function<Collider2D*(int col)> make;
    };
    const Case cases[] = {
        {"plain bricks", [](int col) { return Brick(col, 5); }},
        {"bricks turned by quarter turns", [](int col) { return Brick(col, 5, 90.0f * static_cast<float>(col % 4)); }},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        std::vector<Collider2D*> row;
        for (int col = 0; col < 9; ++col) row.push_back(c.make(col));
        // The faces lie half a cell above and below the centres of row 5, the row that both cases
        // build.
        float top = CellCentre(0, 5).y + CELL * 0.5f;
        float bottom = CellCentre(0, 5).y - CELL * 0.5f;
        // Nine bricks have eight seams, so the loop stops one short to keep the right-hand
        // neighbour in range.
        for (int col = 0; col + 1 < 9; ++col) {
            float seamX = (CellCentre(col, 5).x + CellCentre(col + 1, 5).x) * 0.5f;
            std::string what = std::string(c.name) + " seam " + std::to_string(col);
            ExpectIdenticalPair({seamX, top}, {0, 1}, row[col], row[col + 1], what + " top");
            ExpectIdenticalPair({seamX, bottom}, {0, -1}, row[col], row[col + 1], what + " bottom");
            // Within rounding of the seam, still on both faces.
            ExpectIdenticalPair({seamX + 3e-6f, top}, {0, 1}, row[col], row[col + 1], what + " beside");
        }
    }
}

// The same check turned on its side: 13 stacked bricks give 12 seams, each hit from the right and
// from the left.
TEST_F(PhysicsTest, SeamsInAColumnGiveIdenticalHits) {
    std::vector<Collider2D*> column;
    for (int row = 0; row < 13; ++row) column.push_back(Brick(4, row));
    float right = CellCentre(4, 0).x + CELL * 0.5f;
    float left = CellCentre(4, 0).x - CELL * 0.5f;
    for (int row = 0; row + 1 < 13; ++row) {
        float seamY = (CellCentre(4, row).y + CellCentre(4, row + 1).y) * 0.5f;
        ExpectIdenticalPair({right, seamY}, {1, 0}, column[row], column[row + 1], "right " + std::to_string(row));
        ExpectIdenticalPair({left, seamY}, {-1, 0}, column[row], column[row + 1], "left " + std::to_string(row));
    }
}

TEST_F(PhysicsTest, ATriangleBesideABrickSharesItsBottomLine) {
    Collider2D* triangle = Triangle(2, 3);
    // This brick is a unit box scaled to a cell, like the triangle, whereas Brick uses 2.5 cells
    // at a scale of 0.4.
    Collider2D* brick = AddBox("cell brick", {CellCentre(3, 3), 0, {CELL, CELL}}, {1, 1});
    float seamX = (CellCentre(2, 3).x + CellCentre(3, 3).x) * 0.5f;
    // Only the underside is tried, where the triangle's level side continues the brick's bottom
    // face.
    ExpectIdenticalPair({seamX, CellCentre(2, 3).y - CELL * 0.5f}, {0, -1}, triangle, brick, "bottom");
}

TEST_F(PhysicsTest, ACircleRestingOnASeamTouchesBothAlike) {
    Collider2D* a = Brick(3, 7);
    Collider2D* b = Brick(4, 7);
    float seamX = (CellCentre(3, 7).x + CellCentre(4, 7).x) * 0.5f;
    // Exactly one radius above the shared top face, so up to rounding the circle touches both
    // bricks without entering them.
    Vector2 centre{seamX, CellCentre(3, 7).y + CELL * 0.5f + 0.1f};
    // Moving away, along the face or into it makes no difference, because the contact exists
    // before the circle moves.
    for (Vector2 dir : {Vector2{0, 1}, Vector2{1, 0}, Vector2{-1, -1}}) {
        auto hits = Cast(centre, 0.1f, dir, 1);
        ASSERT_EQ(hits.size(), 2u);
        // Exactly one of the hits is the first brick; as the scene holds only these two, each
        // appears once.
        EXPECT_TRUE((hits[0].collider == a) != (hits[1].collider == a));
        EXPECT_TRUE(hits[1].collider == a || hits[1].collider == b);
        for (const auto& hit : hits) {
            EXPECT_EQ(hit.distance, 0.0f);
            EXPECT_EQ(hit.normal, Vector2(0, 1));
            // At distance 0 the centre must come back bit for bit, not recomputed with rounding.
            EXPECT_TRUE(SameBits(hit.centroid.x, centre.x) && SameBits(hit.centroid.y, centre.y));
        }
    }
}
