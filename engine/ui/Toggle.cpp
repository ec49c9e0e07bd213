/*
 * Switches toggles on and off while holding their group to its rule. The group keeps no list:
 * membership is the reference in each toggle, and Members searches the world for it on each call.
 * Clicks and setters meet in Toggle::Set, which may refuse to switch off and otherwise switches
 * the other members off.
 */
#include "engine/ui/Toggle.h"

#include "engine/object/Instantiate.h"
#include "engine/object/World.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (Toggle* t : World::Current().FindObjectsOfType<Toggle>())
        if (t->group() == this && t->enabled()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Members())
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool keep = allowSwitchOff_;
    // Lifted for the loop, or Set would refuse to switch off the last toggle still on.
    allowSwitchOff_ = true;
    for (Toggle* t : Members()) t->SetIsOn(false);
    allowSwitchOff_ = keep;
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group();
    if (g && !on && !g->allowSwitchOff_ && isActiveAndEnabled()) {
        // The group keeps one switched on: this one can only go off when another is on.
        bool otherOn = false;
        for (Toggle* t : g->Members())
            if (t != this && t->isOn()) otherOn = true;
        if (!otherOn) return;
    }
    // Set before the others are touched, so their listeners already see this toggle on. They hear
    // false first, and this toggle's own listeners hear true last.
    isOn_ = on;
    ShowState();
    if (on && g) {
        for (Toggle* t : g->Members())
            if (t != this && t->isOn()) {
                t->isOn_ = false;
                t->ShowState();
                if (notify) t->onValueChanged.Invoke(false);
            }
    }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = Ref<ToggleGroup>(group);
    // The group's present choice wins: a toggle that joins while on goes off, silently, if another
    // member is on. That other one also lets Set accept the change.
    if (group && isOn_)
        for (Toggle* t : group->Members())
            if (t != this && t->isOn()) {
                SetIsOnWithoutNotify(false);
                break;
            }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    ShowState();
}

// Hides the base's ShowState, which is not virtual: this one shows or hides the checkmark, while
// the base's goes on setting the tint.
void Toggle::ShowState() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    data.Use();
    SetIsOn(!isOn_);
}

void Toggle::Click() {
    PointerEventData data;
    OnPointerClick(data);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(group_);
    map.Remap(graphic_);
}

} // namespace engine
