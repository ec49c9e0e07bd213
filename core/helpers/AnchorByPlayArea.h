#pragma once
// Puts its own box just outside the play area's box, touching the side it names: the walls, the
// stop line and the launch zone follow the play area wherever the board's set-up finds it. A
// value outside the four sides centres the box on the play area.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace Nalvo2 {

class AnchorByPlayArea : public engine::Component {
public:
    enum class Anchor { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    engine::Ref<engine::BoxCollider2D> m_PlayArea;
    Anchor m_Anchor = Anchor::Left;

    // Called by the board's set-up once the play area has its size; the object's own box is the
    // first box collider on it.
    void UpdatePlayArea();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AnchorByPlayArea>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Nalvo2
