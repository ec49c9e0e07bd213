#pragma once
// A scroll view: a content rect moved inside a viewport by dragging, with inertia after the
// release (the speed falls by `decelerationRate` per second) and, when elastic, a rubber band
// past the content's edges that springs back in about `elasticity` seconds. Scrolling runs on
// real time, so it works while the game is paused.
//
// A view nested in another that scrolls the other way (a list on a page strip) can hand drags
// on: with a `parentScroll` or a `handOff` receiver, each drag is decided once, by its first
// movement that is not exactly diagonal, as along this view's axis (it scrolls) or across it
// (the parent view and the receiver get the drag; this view stays still). Both hear the drag's
// beginning, before its direction is known.
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// What a view hands a drag across its axis to (a page strip's swipe), besides the parent view.
class IDragHandOff {
public:
    virtual ~IDragHandOff() = default;
    virtual void StartDrag(PointerEventData& data) = 0;
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void StopDrag(PointerEventData& data) = 0;
    // A drag of a child view ended, whichever way it went (on the receivers of the parent view's object).
    virtual void ChildDragEnded() {}
};

class ScrollRect : public Component,
                   public IInitializePotentialDragTarget,
                   public IBeginDragTarget,
                   public IDragTarget,
                   public IEndDragTarget {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    // Hears the normalised position whenever the content moved.
    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* r) { content_ = Ref<RectTransform>(r); }
    // The visible area; the view's own rect without one.
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* r) { viewport_ = Ref<RectTransform>(r); }
    RectTransform* viewRect() const;

    ScrollRect* parentScroll() const { return parentScroll_.Get(); }
    void SetParentScroll(ScrollRect* parent) { parentScroll_ = Ref<ScrollRect>(parent); }
    IDragHandOff* handOff() const { return dynamic_cast<IDragHandOff*>(handOff_.Get()); }
    // A component implementing IDragHandOff; anything else hands nothing on.
    void SetHandOff(Component* receiver) { handOff_ = Ref<Component>(dynamic_cast<IDragHandOff*>(receiver) ? receiver : nullptr); }
    // The direction decided for the drag in progress.
    bool isDragVertical() const { return isDragVertical_; }
    bool isSetDirection() const { return isSetDirection_; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0 at the content's left or bottom edge in view, 1 at its right or top edge.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(0, v); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(1, v); }

    // How far the content lies past the view's edges (what brings it back in), view units.
    Vector2 CalculateOffset(Vector2 delta) const;
    // The content's rect in the view's local space.
    Rect ContentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The rubber band: how far an overstretch of `overStretching` shows in a view of `viewSize`.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    // The drag of this view itself, without any hand-off.
    void BeginOwnDrag(PointerEventData& data);
    void DragOwn(PointerEventData& data);
    // Moves the content to an anchored position, on the axes the view scrolls.
    void SetContentAnchoredPosition(Vector2 position);

private:
    void SetNormalizedPosition(int axis, float value);
    bool HandsOff() const { return parentScroll_ || handOff(); }
    bool LocalPointer(const PointerEventData& data, Vector2& local) const;
    Rect ViewBounds() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<ScrollRect> parentScroll_;
    Ref<Component> handOff_; // an IDragHandOff
    Vector2 velocity_;
    bool dragging_ = false;
    bool isDragVertical_ = false;
    bool isSetDirection_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrevPosition_ = false;
};

} // namespace engine
