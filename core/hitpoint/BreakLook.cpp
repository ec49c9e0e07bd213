/*
 * Reads a brick's colour and drawn size from its renderer, then fits a copy of the break effect to
 * them. BrickLookOf gives the measurements that FitBreakToBrick multiplies into the template's
 * particle and flash values. The template is only read; the results go to the copy, which also
 * starts the flash tweens.
 */
#include "core/hitpoint/BreakLook.h"

#include <algorithm>

#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"

namespace Nalvo2 {
namespace {

constexpr float FLASH_TIME = 0.15f;
constexpr float FLASH_GROWTH = 1.15f;
constexpr float FLASH_WHITENESS = 0.5f; // the flash is the brick's colour, half-way to white

} // namespace

BrickLook BrickLookOf(const engine::SpriteRenderer& renderer) {
    BrickLook look;
    const engine::Color tint = renderer.color();
    // White is neutral in the product below, so a missing sprite or recipe leaves the renderer's
    // tint alone as the colour.
    engine::Color fill = engine::Color::white();
    if (renderer.sprite())
        if (auto recipe = engine::RecipeSprites::RecipeFor(renderer.sprite()->recipe())) fill = recipe->fill;
    look.colour = {fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, 1.0f};
    const engine::Vector3 size = renderer.bounds().size();
    // A renderer without area keeps the default 1 x 1, so the effect is not scaled down to
    // nothing.
    if (size.x > 0.0f && size.y > 0.0f) look.size = {size.x, size.y};
    return look;
}

void FitBreakToBrick(const engine::GameObject& effectTemplate, engine::GameObject& copy, const BrickLook& brick) {
    // The shorter side sets the shards' scale: a 3 x 1 brick uses 1, not 3.
    const float side = std::min(brick.size.x, brick.size.y);
    const auto* shardsFrom = effectTemplate.GetComponent<engine::ParticleSystem>();
    if (auto* shards = copy.GetComponent<engine::ParticleSystem>(); shards && shardsFrom) {
        const engine::ParticleMainModule& from = shardsFrom->main();
        shards->main().startColor = brick.colour.WithAlpha(from.startColor.a);
        // Scaling the copy's own value would compound on reuse: 0.2 at side 0.5 gives 0.1, then
        // 0.05 the next time.
        shards->main().startSize = from.startSize * side;
        shards->main().startSpeed = from.startSpeed * side;
    }
    const auto* flashFrom = effectTemplate.GetComponent<engine::SpriteRenderer>();
    if (auto* flash = copy.GetComponent<engine::SpriteRenderer>(); flash && flashFrom) {
        engine::Transform* t = copy.transform();
        t->SetLocalScale({brick.size.x, brick.size.y, 1});
        // Pure red (1, 0, 0) becomes (1, 0.5, 0.5).
        const engine::Color light = engine::Color::Lerp(brick.colour, engine::Color::white(), FLASH_WHITENESS);
        flash->SetColor(light.WithAlpha(flashFrom->color().a));
        engine::TweenFade(flash, 0.0f, FLASH_TIME);
        engine::Tweens::Scale(t, {brick.size.x * FLASH_GROWTH, brick.size.y * FLASH_GROWTH, 1}, FLASH_TIME);
    }
}

} // namespace Nalvo2
