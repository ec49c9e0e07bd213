#pragma once
// A value between a minimum and a maximum, shown by a fill rect and a handle rect laid along its
// direction; pressing or dragging on it sets the value under the pointer.
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragTarget {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); listeners hear it only when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine
