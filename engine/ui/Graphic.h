#pragma once
// Base of what an interface draws: a tint colour over its rect, drawn with the alpha of the canvas
// groups above it, and whether it catches the pointer.
#include "engine/object/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Camera;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The control state's tint (pressed, disabled), multiplied into the colour; set by the control.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    // Colour as drawn: colour times the state tint, alpha times every canvas group above.
    Color EffectiveColor() const;
    // Whether a pointer at this screen point lands on it (active, enabled, a target, inside its rect,
    // not under a group that lets the pointer through).
    bool CatchesPointer(Vector2 screen, const Camera* camera) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::white();
    Color stateTint_ = Color::white();
    bool raycastTarget_ = true;
};

} // namespace engine
