/*
 * Restarts a scale tween on each firing, resetting the scale first so that a pulse cut short
 * midway does not shrink from a partial size.
 */
#include "core/obstacle_fx/LaserH.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace Nalvo2 {

void LaserH::OnFire() {
    if (m_Tween.IsPlaying()) m_Tween.Kill(false);
    transform()->SetLocalScale(m_StartScale);
    m_Tween = engine::Tweens::Scale(transform(), m_DesScale, m_Time);
}

std::unique_ptr<engine::Component> LaserH::Clone() const {
    auto copy = std::make_unique<LaserH>(*this);
    copy->m_Tween = {}; // a copy has not fired
    return copy;
}

} // namespace Nalvo2
