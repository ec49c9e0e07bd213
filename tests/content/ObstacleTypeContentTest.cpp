// The authored obstacle types: every file loads, every type the game's rules name exists, and
// each obeys the rules of its id range and of the factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/obstacles/ObstacleGroupTable.h"
#include "core/obstacles/ObstacleTypeLoader.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

using namespace Nalvo2;
using engine::ObjectTemplate;
using engine::SpriteRecipe;
using engine::SpriteRendererRecipe;

namespace {

// Loads the type folder once for the suite and keeps it twice: s_Types as the loader's list,
// s_Table keyed by id. Comparing their sizes is how a shared id is found.
struct ObstacleTypeContentTest : ::testing::Test {
    static void SetUpTestSuite() {
        // Has to exist before the load, since the faults are picked out of its lines afterwards.
        engine::LogCapture log;
        ObstacleTypeLoader loader;
        s_Types = loader.LoadFolder(ObstacleTypeLoader::TYPE_FOLDER);
        s_Table = ObstacleTypeLoader::ToTable(s_Types);
        for (const auto& line : log.Lines())
            if (line.level != engine::LogLevel::Info) s_Faults.push_back(line.text);
    }
    // The id must be in the table. The ids the tests pass here are all in NamedIds, so when one is
    // missing, EveryTypeTheRulesNameExists tells which.
    static const ObstacleTypeData& Type(int id) { return *s_Table.at(id); }

    static inline std::vector<ObstacleTypeRef> s_Types;
    static inline ObstacleTypeTable s_Table;
    static inline std::vector<std::string> s_Faults;
};

// Lists 44 ids: 0 to 14, sixteen single ones from 50 to 500, 600 to 605, 610 to 613, and the last
// three. BoardSetUpTest expects the board to load the same number of types, so a new type changes
// both places.
std::vector<int> NamedIds() {
    std::vector<int> ids;
    for (int id = 0; id <= 14; ++id) ids.push_back(id);
    for (int id : {50, 51, 100, 101, 102, 103, 200, 201, 202, 203, 300, 301, 302, 303, 400, 500}) ids.push_back(id);
    for (int id = 600; id <= 605; ++id) ids.push_back(id);
    for (int id = 610; id <= 613; ++id) ids.push_back(id);
    for (int id : {700, 800, 801}) ids.push_back(id);
    return ids;
}

// Works on its own copy, so the template's collider points stay as they are.
std::vector<engine::Vector2> MirroredPoints(std::vector<engine::Vector2> points) {
    for (auto& p : points) p.x = -p.x;
    return points;
}

// Compares without regard to order, because mirroring a polygon reverses its winding and its
// points may be listed from another corner. The comparison is exact, which works since flipping
// the sign of a float loses nothing.
bool SamePointSet(std::vector<engine::Vector2> a, std::vector<engine::Vector2> b) {
    if (a.size() != b.size()) return false;
    for (const auto& p : a)
        if (std::find(b.begin(), b.end(), p) == b.end()) return false;
    return true;
}

// Walks a template and its children depth first, building a path such as "Brick/Shadow" for the
// messages. A failed assertion leaves this call alone: the children of that node are skipped,
// while its siblings are still checked.
void CheckTree(const ObjectTemplate& t, const std::string& where) {
    // A Simple picture is not stretched by its borders, so it needs none. For the other modes the
    // sprite is asserted before its border is read.
    if (t.renderer && t.renderer->drawMode != SpriteRendererRecipe::DrawMode::Simple) {
        ASSERT_TRUE(t.renderer->sprite) << where;
        EXPECT_FALSE(t.renderer->sprite->border.IsZero()) << where << ": a sliced picture needs 9-slice borders";
    }
    for (size_t i = 0; i < t.children.size(); ++i) CheckTree(t.children[i], where + "/" + t.children[i].name);
}

} // namespace

TEST_F(ObstacleTypeContentTest, EveryFileLoadsWithoutAFault) {
    for (const auto& fault : s_Faults) ADD_FAILURE() << fault;
    // Catches a file that was dropped without a line in the log.
    EXPECT_EQ(s_Types.size(), engine::Assets::List(ObstacleTypeLoader::TYPE_FOLDER).size());
    // The table holds one type per id, so a second type with the same id leaves it shorter than
    // the list.
    EXPECT_EQ(s_Table.size(), s_Types.size()) << "two types share an Id";
}

TEST_F(ObstacleTypeContentTest, EveryTypeTheRulesNameExists) {
    for (int id : NamedIds()) EXPECT_TRUE(s_Table.count(id)) << "type " << id;
}

TEST_F(ObstacleTypeContentTest, TheEditorSeesTheSameTypes) {
    engine::LogCapture log;
    ObstacleTypeLoader loader;
    auto all = ObstacleTypeLoader::ToTable(loader.LoadTree(ObstacleTypeLoader::EDITOR_FOLDER));
    // Checks one direction, and ids alone: the editor's tree may hold types that the game's folder
    // lacks.
    for (const auto& [id, type] : s_Table) EXPECT_TRUE(all.count(id)) << "type " << id;
}

TEST_F(ObstacleTypeContentTest, PartsMatchTheIdRanges) {
    for (const auto& [id, type] : s_Table) {
        SCOPED_TRACE("type " + std::to_string(id) + " " + type->name);
        const ObstacleGroupPlan plan = GroupsOf(*type);
        // Comparing with the range test works both ways: a type inside the range must have the
        // part, and one outside must not. Id 102 needs a laser, and id 202 must be without one.
        EXPECT_EQ(type->Laser.IsContain, id >= 100 && id < 200);
        EXPECT_EQ(type->Explose.IsContain, id >= 200 && id < 300);
        EXPECT_EQ(type->AddBall.IsContain, id >= 400 && id < 500);
        EXPECT_EQ(type->ChangeDirect.IsContain, id >= 500 && id < 600);
        EXPECT_EQ(type->Hole.IsContain, id >= 800);
        // Hole types, from 800 up, are the ones without a group component.
        EXPECT_EQ(plan.HasGroupComponent, id < 800);
        // The hit effect group works on the shadow, so a type has a shadow exactly when its plan
        // lists that group.
        const bool pulses = std::count(plan.Value.begin(), plan.Value.end(), ObstacleGroupId::ObstacleHitEffect) > 0;
        EXPECT_EQ(type->Shadow.IsContain, pulses);
        // Hit points exactly where a group writes the label or counts them down.
        EXPECT_EQ(type->HitPoint.IsContain, id < 100 || (id >= 200 && id < 300) || (id >= 700 && id < 800));
        CheckTree(*type->Template, type->name);
    }
    // The last digit of the id is the enum's value, so id 102 must hold value 2. Reordering the
    // enum breaks this, and the same goes for the explosions below.
    for (int id = 100; id <= 103; ++id) EXPECT_EQ(static_cast<int>(Type(id).Laser.Type), id - 100);
    for (int id = 200; id <= 203; ++id) EXPECT_EQ(static_cast<int>(Type(id).Explose.Type), id - 200);
    EXPECT_TRUE(Type(800).Hole.IsBlackHole);
    EXPECT_FALSE(Type(801).Hole.IsBlackHole);
    // Within the static blocks the id decides whether they can be passed through: 300, 301 and 700
    // block, 302 and 303 do not.
    for (int id : {300, 301, 700}) EXPECT_FALSE(Type(id).StaticObstacle.IsGoThrough) << id;
    for (int id : {302, 303}) EXPECT_TRUE(Type(id).StaticObstacle.IsGoThrough) << id;
    for (int id = 600; id <= 605; ++id) EXPECT_TRUE(Type(id).Rotate.IsContain) << id;
}

TEST_F(ObstacleTypeContentTest, ClassicTypesAreSingleCells) {
    for (int id : {0, 10, 11, 12, 13, 400}) {
        EXPECT_EQ(Type(id).Width, 1) << id;
        EXPECT_EQ(Type(id).Height, 1) << id;
    }
}

TEST_F(ObstacleTypeContentTest, WideBricksCoverTheCellsTheirImportsExpect) {
    // Each entry is an id, then width and height. The ids do not follow the sizes: 51 is six wide
    // and 50 is seven.
    const std::pair<int, std::pair<int, int>> sizes[] = {{5, {2, 2}}, {6, {2, 1}},  {7, {3, 1}},  {8, {4, 1}},
                                                         {9, {5, 1}}, {51, {6, 1}}, {50, {7, 1}}, {14, {1, 2}}};
    for (const auto& [id, size] : sizes) {
        EXPECT_EQ(Type(id).Width, size.first) << id;
        EXPECT_EQ(Type(id).Height, size.second) << id;
    }
}

TEST_F(ObstacleTypeContentTest, MirrorPairsAreMirrorImages) {
    for (auto [a, b] : {std::pair{10, 11}, {12, 13}, {610, 611}, {612, 613}}) {
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
        const ObstacleTypeData &left = Type(a), &right = Type(b);
        EXPECT_TRUE(left.IsTriangle && right.IsTriangle);
        EXPECT_EQ(left.Width, right.Width);
        EXPECT_EQ(left.Height, right.Height);
        const SpriteRecipe& ls = *left.Template->renderer->sprite;
        const SpriteRecipe& rs = *right.Template->renderer->sprite;
        EXPECT_EQ(ls.shape, SpriteRecipe::Shape::Triangle);
        // The corner is compared after mirroring, so a pair that uses the same picture twice
        // fails.
        EXPECT_EQ(engine::MirrorX(ls.corner), rs.corner);
        EXPECT_TRUE(SamePointSet(MirroredPoints(left.Template->collider->points), right.Template->collider->points));
        // The first child has to move to the other side as well: its x changes sign, while y and z
        // stay.
        engine::Vector3 la = left.Template->Child(0)->position, ra = right.Template->Child(0)->position;
        EXPECT_EQ(engine::Vector3(-la.x, la.y, la.z), ra);
        // Of these pairs, 10 to 13 have hit points. Those from 610 to 613 lie outside the hit
        // point ranges checked in PartsMatchTheIdRanges, so they skip this step.
        if (left.HitPoint.IsContain) {
            for (size_t i = 0; i < left.HitPoint.SpriteHp->sprites.size(); ++i)
                EXPECT_EQ(engine::MirrorX(left.HitPoint.SpriteHp->sprites[i]->corner),
                          right.HitPoint.SpriteHp->sprites[i]->corner);
        }
    }
}

TEST_F(ObstacleTypeContentTest, ShadowsStartAsTheBrickPictureAndSitBehindIt) {
    for (const auto& [id, type] : s_Table) {
        if (!type->Shadow.IsContain) continue;
        const auto& root = *type->Template->renderer;
        // Children are found by position: the shadow has to be the second child, after the one
        // whose place MirrorPairsAreMirrorImages compares.
        const auto& shadow = *type->Template->Child(1)->renderer;
        EXPECT_EQ(shadow.sprite->shape, root.sprite->shape) << id;
        // With another draw mode the shadow would stretch differently from its brick on wide
        // types.
        EXPECT_EQ(shadow.drawMode, root.drawMode) << id;
        // The lower sorting order is drawn first, which puts the shadow behind.
        EXPECT_LT(shadow.sortingOrder, root.sortingOrder) << id;
    }
}
