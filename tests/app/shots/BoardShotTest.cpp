// Pictures of a Level game on the board that holds every obstacle type: the aim line while a
// drag is held, then the balls in flight after the release. Checked where it matters: each
// brick's own colour inside its cell, its hit-point label, the board's colour in an empty cell,
// the aim dots along the aim and the balls over the launch line.
#include "tests/app/shots/GameShotFixture.h"

#include <optional>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "core/hitpoint/HitPointBands.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/assets/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace {

using glimmer_test::GameShotTest;
using glimmer_test::IsWhiteish;
using glimmer_test::Near;
using glimmer_test::ToRgba8;
using Nalvo2::Components;
using engine::Vector2;
using engine::Vector3;

constexpr float AIM_DEGREES = 70.0f;
constexpr engine::Rgba8 PANEL_FILL{0x23, 0x28, 0x37, 255}; // Sprites/Board/Panel
constexpr int COLOUR_TOLERANCE = 6;
constexpr float DOT_CLEARANCE = 8.0f; // screen pixels around an aim dot's centre

struct PlacedObstacle {
    int id;
    std::string name;
    engine::SpriteRenderer* renderer;
    std::shared_ptr<const engine::SpriteRecipe> recipe;
    Vector2 min, max; // the cell block on the screen
};

// A point inside the fill of a shape, in parts of its box from the centre: clear of the outline
// and of the label in the middle.
Vector2 FillPoint(const engine::SpriteRecipe& recipe) {
    using Shape = engine::SpriteRecipe::Shape;
    using Corner = engine::SpriteRecipe::Corner;
    switch (recipe.shape) {
    case Shape::Ring: return {0, 0.37f};
    case Shape::Star: return {0, 0.2f};
    case Shape::Diamond: return {0, 0.26f};
    case Shape::Triangle: {
        // Near the right angle's upright side, on the other side of the label, which sits
        // towards the right angle.
        const bool right = recipe.corner == Corner::BottomRight || recipe.corner == Corner::TopRight;
        const bool top = recipe.corner == Corner::TopLeft || recipe.corner == Corner::TopRight;
        return {right ? 0.4f : -0.4f, top ? -0.2f : 0.2f};
    }
    default: break;
    }
    return {0, 0.3f};
}

engine::Color Tinted(engine::Color c, engine::Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

class BoardShot : public GameShotTest {
protected:
    // Every live obstacle with its top picture and the screen box of its cells.
    std::vector<PlacedObstacle> Obstacles() const {
        std::vector<PlacedObstacle> out;
        for (int id : *Components::MapObstacle->GetArrayObjID()) {
            const Nalvo2::TransformComponent* t = Components::MapTransform->Find(id);
            if (!t || !t->Value) continue;
            engine::GameObject* obj = t->Value->gameObject();
            auto* r = obj->GetComponent<engine::SpriteRenderer>();
            const Nalvo2::ObstacleComponent& o = Components::MapObstacle->Get(id);
            const Nalvo2::BoardComponent& board = *Components::Board;
            const Vector3 centre = t->Value->position();
            const Vector2 half{(o.Width * board.gridSize.x + (o.Width - 1) * board.space * board.gridSize.x) / 2,
                               (o.Height * board.gridSize.y + (o.Height - 1) * board.space * board.gridSize.y) / 2};
            auto recipe = r && r->sprite() ? engine::RecipeSprites::RecipeFor(r->sprite()->recipe()) : nullptr;
            out.push_back({id, obj->name(), r, std::move(recipe), ToScreen(centre - Vector3{half.x, half.y, 0}),
                           ToScreen(centre + Vector3{half.x, half.y, 0})});
        }
        return out;
    }

    // The screen box of an obstacle's hit-point label, when it shows one.
    std::optional<std::pair<Vector2, Vector2>> LabelBox(int id) const {
        const Nalvo2::UITextComponent* label = Components::MapText->Find(id);
        if (!label || !label->Rect || !label->Value || !label->Value->gameObject()->activeInHierarchy()) return {};
        Vector3 corners[4];
        label->Rect->GetWorldCorners(corners);
        return std::pair{ToScreen(corners[0]), ToScreen(corners[2])};
    }

    // The aim dots that show, in world units, in the order the line lays them.
    static std::vector<Vector3> ShownDots() {
        std::vector<Vector3> out;
        engine::GameObject* dots = engine::World::Current().Find("AimDots");
        if (!dots) return out;
        for (int i = 0; i < dots->transform()->childCount(); ++i) {
            engine::GameObject* dot = dots->transform()->GetChild(i)->gameObject();
            if (dot->activeInHierarchy()) out.push_back(dot->transform()->position());
        }
        return out;
    }

    static std::vector<Vector2> OnScreen(const std::vector<Vector3>& points) {
        std::vector<Vector2> out;
        for (const Vector3& p : points) out.push_back(ToScreen(p));
        return out;
    }
    // Whether a screen point lies under one of these dots (drawn over everything on the board).
    static bool UnderADot(Vector2 at, const std::vector<Vector2>& dots) {
        for (const Vector2& d : dots)
            if ((d - at).magnitude() < DOT_CLEARANCE) return true;
        return false;
    }
    int CountWhiteishBesideDots(Vector2 min, Vector2 max, const std::vector<Vector2>& dots) const {
        int n = 0;
        for (int y = static_cast<int>(std::ceil(min.y)); y < static_cast<int>(std::floor(max.y)); ++y)
            for (int x = static_cast<int>(std::ceil(min.x)); x < static_cast<int>(std::floor(max.x)); ++x) {
                const Vector2 at{x + 0.5f, y + 0.5f};
                if (!UnderADot(at, dots) && IsWhiteish(AtScreen(at))) ++n;
            }
        return n;
    }

    // Obstacles whose picture is an opaque shape in one colour that stays put: the bricks with
    // hit points and the stone blocks.
    static bool IsSolidBrick(const PlacedObstacle& o) {
        if (!o.recipe || o.recipe->fill.a < 1.0f || Components::MapRotate->IsContain(o.id)) return false;
        const Nalvo2::StaticObsComponent* s = Components::MapStaticObs->Find(o.id);
        return Components::MapHitPoint->IsContain(o.id) || (s && !s->IsGoThrough);
    }
};

TEST_F(BoardShot, EveryObstacleTypeIsOnTheBoard) {
    WaitForAim();
    const auto level = Nalvo2::LoadLevelAsset("Level-2/Level 1");
    ASSERT_TRUE(level);
    std::set<int> placed, types;
    for (const auto& o : level->ObsData) placed.insert(o.TypeID);
    for (const std::string& name : engine::Assets::List("ObstacleType-2/ObsType1")) types.insert(std::stoi(name));
    EXPECT_EQ(placed, types) << "the test board should hold each obstacle type once";
    EXPECT_EQ(Obstacles().size(), level->ObsData.size()) << "every placement spawns on a Level board";
}

// The game's cells are close to square and turning obstacles are square pictures fitted per
// axis: they turn without visible distortion.
TEST_F(BoardShot, TurningObstaclesAreScaledAlmostEvenly) {
    WaitForAim();
    const engine::Vector2 cell = Components::Board->gridSize;
    EXPECT_NEAR(cell.x / cell.y, 1.0f, 0.03f);
    int turning = 0;
    for (int id : *Components::MapRotate->GetArrayObjID()) {
        const engine::Vector3 scale = Components::MapTransform->Get(id).Value->localScale();
        EXPECT_NEAR(scale.x / scale.y, 1.0f, 0.03f) << id;
        ++turning;
    }
    EXPECT_EQ(turning, 6);
}

TEST_F(BoardShot, AHeldDragShowsTheAimLineOverTheBricksAndTheirLabels) {
    WaitForAim();
    HoldAim(AimPoint(AIM_DEGREES, 1.5f));
    ASSERT_TRUE(app::CurrentBoard().aim->IsHaveDirection()) << "the held drag gives the aim a direction";
    Draw();

    const std::vector<PlacedObstacle> obstacles = Obstacles();
    const std::vector<Vector3> dots = ShownDots();
    const std::vector<Vector2> dotPixels = OnScreen(dots);
    int bricks = 0, labelled = 0, unlabelled = 0;
    Vector2 labelSize{0, 0};
    for (const PlacedObstacle& o : obstacles) {
        if (auto box = LabelBox(o.id)) labelSize = box->second - box->first;
    }
    ASSERT_GT(labelSize.x, 0.0f) << "no hit-point label shows";
    for (const PlacedObstacle& o : obstacles) {
        if (!IsSolidBrick(o)) continue;
        ++bricks;
        // Its own fill, tinted by the renderer, inside one of its cells.
        const Vector2 cell = {(o.max.x - o.min.x) / Components::MapObstacle->Get(o.id).Width,
                              (o.max.y - o.min.y) / Components::MapObstacle->Get(o.id).Height};
        const Vector2 p = FillPoint(*o.recipe);
        const Vector2 at{o.min.x + cell.x * (0.5f + p.x), o.min.y + cell.y * (0.5f + p.y)};
        const engine::Rgba8 expected = ToRgba8(Tinted(o.recipe->fill, o.renderer->color()));
        if (!UnderADot(at, dotPixels)) {
            EXPECT_TRUE(Near(AtScreen(at), expected, COLOUR_TOLERANCE))
                << o.name << " shows " << AtScreen(at) << " at (" << at.x << ", " << at.y << "), its fill is "
                << expected;
        }
        // Its hit points in white inside the label's box, or no white at all where a label would sit.
        if (auto box = LabelBox(o.id)) {
            ++labelled;
            EXPECT_GE(CountWhiteishBesideDots(box->first, box->second, dotPixels), 12)
                << o.name << " shows no hit points";
        } else {
            ++unlabelled;
            const Vector2 centre = (o.min + o.max) * 0.5f;
            EXPECT_EQ(CountWhiteishBesideDots(centre - labelSize * 0.5f, centre + labelSize * 0.5f, dotPixels), 0)
                << o.name << " has no hit points but shows white text";
        }
    }
    EXPECT_GE(bricks, 20);
    EXPECT_GE(labelled, 18);
    EXPECT_GE(unlabelled, 2); // the stone blocks

    // The board's own colour in an empty cell (row 1, column -1).
    const Nalvo2::BoardComponent& board = *Components::Board;
    const Vector3 empty = Nalvo2::BoardComponent::GetObstaclePosition(1, -1, 1, 1, board.space, board.gridSize,
                                                                       board.zeroPoint.xy());
    EXPECT_TRUE(Near(AtWorld(empty), PANEL_FILL, 3)) << AtWorld(empty);

    // The dots: drawn where they stand, the first ones on the ray of the drag.
    const Nalvo2::BallLinePreviewController& aim = *app::CurrentBoard().aim;
    const Vector3 start = aim.StartPoint(), dir = aim.StartDirect();
    EXPECT_NEAR(std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f, AIM_DEGREES, 1.0f);
    int shown = 0, onRay = 0;
    for (const Vector3& at : dots) {
        const Vector2 p = ToScreen(at);
        if (p.x < 0 || p.y < 0 || p.x >= W || p.y >= H) continue;
        ++shown;
        EXPECT_TRUE(IsWhiteish(AtScreen(p))) << "a dot at (" << at.x << ", " << at.y << ") shows " << AtScreen(p);
        const Vector3 d = at - start;
        if (std::fabs(d.x * dir.y - d.y * dir.x) < 0.02f && d.x * dir.x + d.y * dir.y > 0) ++onRay;
    }
    EXPECT_GE(shown, 6);
    EXPECT_GE(onRay, 3) << "the aim line starts along the drag";
    // Mirrored across the launch point, where the aim does not go, the board shows between the dots.
    for (const Vector3& at : dots) {
        const Vector3 d = at - start;
        if (d.magnitude() > 0.6f) continue;
        EXPECT_TRUE(Near(AtWorld({start.x - d.x, at.y, 0}), PANEL_FILL, 3)) << AtWorld({start.x - d.x, at.y, 0});
    }
}

// Hit points set to one value of each band, on the bricks of the common shapes: each shows its
// band's fill, no two bands alike, and every number keeps a dark ring around its white digits.
TEST_F(BoardShot, BricksOfEachHitPointBandShowTheirOwnColour) {
    WaitForAim();
    const std::vector<int> oneOfEachBand = {5, 25, 35, 45, 55, 65, 75, 85, 95, 120, 300};
    std::vector<PlacedObstacle> bricks;
    for (const PlacedObstacle& o : Obstacles()) {
        const Nalvo2::HitPointComponent* hp = Components::MapHitPoint->Find(o.id);
        // The explosive and iron bricks keep their own colour whatever their hit points.
        if (!hp || !hp->SpriteHp || !IsSolidBrick(o) || hp->SpriteHp->name.find("Explosive") != std::string::npos ||
            hp->SpriteHp->name.find("Iron") != std::string::npos)
            continue;
        if (bricks.size() < oneOfEachBand.size()) bricks.push_back(o);
    }
    ASSERT_EQ(bricks.size(), oneOfEachBand.size()) << "the test board has too few common bricks";
    for (size_t i = 0; i < bricks.size(); ++i) Nalvo2::Systems::HitPoint->SetHP(bricks[i].id, oneOfEachBand[i]);
    Step(2);
    Draw();

    std::vector<engine::Rgba8> shown;
    for (size_t i = 0; i < bricks.size(); ++i) {
        const PlacedObstacle& o = bricks[i];
        ASSERT_EQ(Nalvo2::SpriteIndexForHitPoints(oneOfEachBand[i], false), static_cast<int>(i));
        const auto& band = Components::MapHitPoint->Get(o.id).SpriteHp->sprites[i];
        const Vector2 cell = {(o.max.x - o.min.x) / Components::MapObstacle->Get(o.id).Width,
                              (o.max.y - o.min.y) / Components::MapObstacle->Get(o.id).Height};
        const Vector2 p = FillPoint(*band);
        const Vector2 at{o.min.x + cell.x * (0.5f + p.x), o.min.y + cell.y * (0.5f + p.y)};
        const engine::Rgba8 expected = ToRgba8(Tinted(band->fill, o.renderer->color()));
        EXPECT_TRUE(Near(AtScreen(at), expected, COLOUR_TOLERANCE))
            << o.name << " at " << oneOfEachBand[i] << " hit points shows " << AtScreen(at) << ", its band is "
            << expected;
        for (const engine::Rgba8& other : shown)
            EXPECT_FALSE(Near(AtScreen(at), other, 30)) << "band " << i << " looks like an earlier band: " << other;
        shown.push_back(AtScreen(at));

        auto box = LabelBox(o.id);
        ASSERT_TRUE(box) << o.name;
        int white = 0, ring = 0;
        for (int y = static_cast<int>(box->first.y); y < static_cast<int>(box->second.y); ++y)
            for (int x = static_cast<int>(box->first.x); x < static_cast<int>(box->second.x); ++x) {
                const engine::Rgba8 c = AtScreen({x + 0.5f, y + 0.5f});
                if (IsWhiteish(c)) ++white;
                if (c.r + c.g + c.b < 3 * 90) ++ring;
            }
        EXPECT_GE(white, 12) << o.name << " at band " << i << " shows no number";
        EXPECT_GE(ring, 12) << o.name << " at band " << i << ": its number has no dark ring";
    }
}

// The explosive bricks carry an icon and a number: the icon sits above the number, clear of it.
TEST_F(BoardShot, IconsOnBricksStayClearOfTheirNumbers) {
    WaitForAim();
    int checked = 0;
    for (const PlacedObstacle& o : Obstacles()) {
        auto box = LabelBox(o.id);
        if (!box) continue;
        engine::Transform* t = Components::MapTransform->Get(o.id).Value.Get();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            auto* icon = child->GetComponent<engine::SpriteRenderer>();
            if (child->name().rfind("Icon", 0) != 0 || !icon) continue;
            ++checked;
            const engine::Bounds b = icon->bounds();
            const Vector2 lo = ToScreen(b.min()), hi = ToScreen(b.max());
            // The label's box is taller than its digits: its middle third holds them.
            const float digitsTop = box->second.y - (box->second.y - box->first.y) / 3;
            const bool apart = lo.y >= digitsTop || hi.x <= box->first.x || lo.x >= box->second.x;
            EXPECT_TRUE(apart) << o.name << "'s " << child->name() << " spans (" << lo.x << ", " << lo.y << ")-("
                               << hi.x << ", " << hi.y << "), its number (" << box->first.x << ", " << box->first.y
                               << ")-(" << box->second.x << ", " << box->second.y << ")";
        }
    }
    EXPECT_GE(checked, 5) << "four explosive bricks, the cross with two bars";
}

TEST_F(BoardShot, AfterTheReleaseBallsFlyAboveTheLaunchLine) {
    WaitForAim();
    const Vector3 point = AimPoint(AIM_DEGREES, 1.5f);
    HoldAim(point);
    Pointer(engine::PointerKind::Up, point);
    Step(30);
    ASSERT_TRUE(app::CurrentBoard().balls->IsBallRunning()) << "the release fires the shot";
    Draw();

    engine::GameObject* balls = engine::World::Current().Find("Balls");
    ASSERT_NE(balls, nullptr);
    int flying = 0;
    for (int i = 0; i < balls->transform()->childCount(); ++i) {
        engine::GameObject* ball = balls->transform()->GetChild(i)->gameObject();
        if (!ball->activeInHierarchy() || !ball->GetComponent<engine::SpriteRenderer>()) continue;
        const Vector3 at = ball->transform()->position();
        if (at.y <= app::BoardLayout::BOTTOM + 0.1f) continue;
        ++flying;
        EXPECT_TRUE(IsWhiteish(AtWorld(at))) << "ball " << i << " at (" << at.x << ", " << at.y << ") shows "
                                             << AtWorld(at);
    }
    EXPECT_GE(flying, 2);
    // The aim line is gone with the shot.
    engine::GameObject* dots = engine::World::Current().Find("AimDots");
    ASSERT_NE(dots, nullptr);
    int dotsShown = 0;
    for (int i = 0; i < dots->transform()->childCount(); ++i)
        if (dots->transform()->GetChild(i)->gameObject()->activeInHierarchy()) ++dotsShown;
    EXPECT_EQ(dotsShown, 0);
}

} // namespace
