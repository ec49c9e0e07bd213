#pragma once
// A brick's break effect is authored for a brick of one world unit in white; each played copy is
// fitted to the brick that broke: its shards in the brick's colour, spread and sized to the brick,
// and its flash over the brick's box, fading quickly so that many breaks at once stay legible.
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Nalvo2 {

struct BrickLook {
    engine::Color colour = engine::Color::white();
    engine::Vector2 size{1, 1}; // world units
};

// What the brick shows now: its picture's fill tinted by its renderer, and its drawn size.
BrickLook BrickLookOf(const engine::SpriteRenderer& renderer);

// Sets the played copy of `effectTemplate` from the template's own values, so a pooled copy that
// played for another brick starts afresh.
void FitBreakToBrick(const engine::GameObject& effectTemplate, engine::GameObject& copy, const BrickLook& brick);

} // namespace Nalvo2
