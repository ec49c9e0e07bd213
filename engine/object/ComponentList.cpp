/*
 * Keeps components in joining order with constant-time removal, by having each component remember
 * its own slot; Remove leaves a null, and Compact later closes the gaps and renumbers the slots.
 */
#include "engine/object/ComponentList.h"

#include "engine/object/Component.h"

namespace engine {

// A slot holds the index plus one; 0 means "not in the list".
void ComponentList::Add(Component* component) {
    items_.push_back(component);
    component->listSlots_[kind_] = items_.size();
}

void ComponentList::Remove(Component* component) {
    size_t slot = component->listSlots_[kind_];
    // Clear leaves the components' slots as they were, so a slot number is checked against the
    // list before use.
    if (slot == 0 || slot > items_.size() || items_[slot - 1] != component) return;
    items_[slot - 1] = nullptr;
    component->listSlots_[kind_] = 0;
    ++holes_;
}

bool ComponentList::Contains(const Component* component) const {
    size_t slot = component->listSlots_[kind_];
    return slot != 0 && slot <= items_.size() && items_[slot - 1] == component;
}

void ComponentList::Compact(bool always) {
    // 64 holes among 128 items are squeezed out, but 64 among 200 wait, since 128 is less than
    // 200.
    if (holes_ == 0 || (!always && (holes_ < 64 || holes_ * 2 < items_.size()))) return;
    size_t to = 0;
    for (Component* c : items_) {
        if (!c) continue;
        items_[to++] = c;
        c->listSlots_[kind_] = to;
    }
    items_.resize(to);
    holes_ = 0;
}

void ComponentList::Clear() {
    items_.clear();
    holes_ = 0;
}

} // namespace engine
