#pragma once
// An on/off switch whose checkmark graphic shows its state; toggles sharing a group keep at most
// one on (exactly one, unless the group allows switching off).
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    // Toggles of this group on active objects, in creation order.
    std::vector<Toggle*> Members() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ToggleGroup>(*this); }

private:
    friend class Toggle;
    bool allowSwitchOff_ = false;
};

class Toggle : public Selectable, public IPointerClickTarget {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& data) override;
    void Click();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

} // namespace engine
