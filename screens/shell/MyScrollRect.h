#pragma once
// The list scroll view of the screens: the toolkit's scroll view (its drag hand-off to a page
// strip included) that also remembers where its content started, so a list refreshed with new
// rows can be put back at its start.
#include "engine/math/Vector.h"
#include "engine/ui/ScrollRect.h"

namespace Nalvo2 {

class MyScrollRect : public engine::ScrollRect {
public:
    // The content's local position when the view started.
    engine::Vector3 m_StartPos;

    void Start() override;
    // Puts the content back where it started; a glide in progress goes on unless StopMovement.
    void ResetPostion();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MyScrollRect>(*this); }
};

} // namespace Nalvo2
