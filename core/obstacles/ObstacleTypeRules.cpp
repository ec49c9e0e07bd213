/*
 * Checks one authored obstacle type against the needs of its template, its parts and its groups,
 * and collects a line of text for each broken rule. The first half looks at the type alone: its
 * size, its template's children, and the fields of the parts that are switched on. The second half
 * asks GroupsOf and MainGroup which groups the type belongs to and demands the matching parts.
 * Nothing stops at the first failure, so one run can report several problems.
 */
#include "core/obstacles/ObstacleTypeRules.h"

#include <algorithm>

#include "core/obstacles/ObstacleGroupTable.h"

namespace Nalvo2 {
namespace {

// The null test lets callers pass a child that may not exist, such as Child(1) below.
bool HasRenderer(const engine::ObjectTemplate* t) { return t && t->renderer && t->renderer->sprite; }

bool HasText(const TemplateRef& t, engine::TextRecipe::Space space) { return t && t->text && t->text->space == space; }

} // namespace

bool CheckObstacleTypeRules(const ObstacleTypeData& type, const std::string& where, engine::Problems& problems) {
    // The list may already hold problems from earlier checks, so the result compares sizes rather
    // than asking whether it is empty: 3 before and 3 after gives true.
    const size_t before = problems.size();
    auto problem = [&](const std::string& text) { problems.push_back(where + ": " + text); };
    using G = ObstacleGroupId;

    // Both bounds are inclusive: 1 and 13 cells pass, 0 and 14 fail.
    if (type.Width < 1 || type.Width > MAX_OBSTACLE_CELLS || type.Height < 1 || type.Height > MAX_OBSTACLE_CELLS)
        problem("Width and Height must be 1 to " + std::to_string(MAX_OBSTACLE_CELLS) + " cells");

    const engine::ObjectTemplate* root = type.Template.get();
    // The other checks read through root, so a missing template gives this single problem and
    // skips them.
    if (!root) {
        problem("has no Template");
    } else {
        if (!HasRenderer(root)) problem("Template root has no sprite renderer");
        if (!root->collider) problem("Template root has no collider");
        if (!root->Child(0)) problem("Template has no child 0 to anchor the hit-point label");
        if (type.Shadow.IsContain && !HasRenderer(root->Child(1)))
            problem("Shadow part needs a sprite renderer on Template child 1");
    }

    if (type.HitPoint.IsContain) {
        if (!HasText(type.HitPoint.HpTemplate, engine::TextRecipe::Space::Ui))
            problem("HitPoint.HpTemplate needs a ui text");
        if (!HasText(type.HitPoint.HpMeshTemplate, engine::TextRecipe::Space::World))
            problem("HitPoint.HpMeshTemplate needs a world text");
        if (!type.HitPoint.SpriteHp || type.HitPoint.SpriteHp->sprites.size() < SpriteHitPointData::MIN_SPRITES)
            problem("HitPoint.SpriteHp needs at least " + std::to_string(SpriteHitPointData::MIN_SPRITES) +
                    " pictures");
    }
    if (type.Laser.IsContain && !type.Laser.LaserTemplate) problem("Laser part has no LaserTemplate");
    if (type.Explose.IsContain && (!type.Explose.TemplateLine || !type.Explose.TemplateArea))
        problem("Explose part needs TemplateLine and TemplateArea");
    if (type.AddBall.IsContain && !type.AddBall.BallTemplate) problem("AddBall part has no BallTemplate");
    if (type.ChangeDirect.IsContain) {
        const auto& c = type.ChangeDirect;
        if (c.AngleMin < 0.0f || c.AngleMin > 180.0f || c.AngleMax < 0.0f || c.AngleMax > 180.0f)
            problem("ChangeDirect angles must be 0 to 180 degrees");
    }
    if (type.Rotate.IsContain && type.Rotate.Speed < 0.0f)
        problem("Rotate.Speed must not be negative (use IsClockwise)");
    if (type.Sound.IsContain && type.Sound.Audio.empty()) problem("Sound part has no Audio");
    if (type.Hole.IsContain && type.Id < 800)
        problem("a hole type needs an Id of 800 or more, where no group is given");

    // What the groups rely on.
    const ObstacleGroupPlan plan = GroupsOf(type);
    auto has = [&](G g) { return std::find(plan.Value.begin(), plan.Value.end(), g) != plan.Value.end(); };
    const G main = MainGroup(type);
    // A hole is spawned only by the 100 Balls board, which groups it by its hole part instead.
    const bool mainCounts = (type.Id >= 100 && type.Id < 300) || (type.Id >= 800 && !type.Hole.IsContain);
    auto writesLabel = [](G g) { return g == G::ObstacleNormal || IsExploseGroup(g); };
    if (!type.HitPoint.IsContain) {
        // Only the first group of the plan is tested, and the main group only when that one raises
        // no problem, so a type gets at most one problem here even if both write the label.
        if (!plan.Value.empty() && writesLabel(plan.Value.front()))
            problem(std::string("group ") + ToString(plan.Value.front()) + " needs the HitPoint part");
        else if (mainCounts && writesLabel(main))
            problem(std::string("group ") + ToString(main) + " needs the HitPoint part");
    }
    // Unlike the label check, these look for the group anywhere in the plan.
    if (has(G::ObstacleHitEffect) && !type.Shadow.IsContain) problem("group ObstacleHitEffect needs the Shadow part");
    if (has(G::LaserEffect) && !type.Laser.IsContain) problem("group LaserEffect needs the Laser part");
    if (has(G::ExploseEffect) && !type.Explose.IsContain) problem("group ExploseEffect needs the Explose part");
    if (has(G::AddBallEffect) && !type.AddBall.IsContain) problem("group AddBallEffect needs the AddBall part");
    if (has(G::ObstacleChangeDirect) && !type.ChangeDirect.IsContain)
        problem("group ObstacleChangeDirect needs the ChangeDirect part");

    return problems.size() == before;
}

} // namespace Nalvo2
