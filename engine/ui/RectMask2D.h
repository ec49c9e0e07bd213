#pragma once
// Clips everything under its object to its rect: what lies outside is neither drawn nor hit by
// the pointer (a scroll view's viewport). Masks nest: a graphic shows where all masks above it
// overlap.
#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectMask2D : public Component {
public:
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    // Whether a mask at or above `t` leaves this screen point out.
    static bool ClipsOut(const Transform* t, Vector2 screen, const Camera* camera);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

} // namespace engine
