/*
 * Derives the object's position from two box colliders. It starts at the centre of the play area's
 * box, moves by half of both sizes toward the named side, then takes off its own box's offset, so
 * that the box and not the object's origin touches the edge. If either box is missing it logs a
 * warning and stays where it is.
 */
#include "core/helpers/AnchorByPlayArea.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"

namespace Nalvo2 {
namespace {

engine::Vector2 Scaled(engine::Vector2 v, const engine::Transform* t) {
    const engine::Vector3 s = t->localScale();
    return {v.x * s.x, v.y * s.y};
}

} // namespace

void AnchorByPlayArea::UpdatePlayArea() {
    const engine::BoxCollider2D* area = m_PlayArea.Get();
    const auto* own = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!area || !own) {
        engine::Debug::LogWarning("AnchorByPlayArea on '" + gameObject()->name() + "' needs " +
                                  (area ? "a box of its own" : "the play area's box"));
        return;
    }
    // Sizes and offsets count at each object's own local scale.
    const engine::Vector2 o = Scaled(area->offset(), area->transform());
    const engine::Vector2 p = Scaled(area->size(), area->transform());
    const engine::Vector2 s = Scaled(own->size(), transform());
    const engine::Vector2 u = Scaled(own->offset(), transform());
    const engine::Vector3 at = area->transform()->position();
    float x = at.x + o.x, y = at.y + o.y;
    switch (m_Anchor) {
    // With x at 0, p.x 10 and s.x 2, x becomes -6: the box spans -7 to -5 and meets the area's
    // left edge at -5.
    case Anchor::Left: x -= p.x / 2 + s.x / 2; break;
    case Anchor::Right: x += p.x / 2 + s.x / 2; break;
    case Anchor::Top: y += p.y / 2 + s.y / 2; break;
    case Anchor::Bottom: y -= p.y / 2 + s.y / 2; break;
    default: break; // centred on the play area
    }
    // The object's z becomes 0 whatever it was before.
    transform()->SetPosition({x - u.x, y - u.y, 0.0f});
}

void AnchorByPlayArea::RemapReferences(const engine::CloneMap& map) { map.Remap(m_PlayArea); }

} // namespace Nalvo2
