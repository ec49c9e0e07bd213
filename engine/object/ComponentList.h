#pragma once
// Components in the order they joined, for one frame stage of the world. A component leaves in
// constant time, leaving a hole that the passes skip; holes are squeezed out between passes, so
// that a pass never sees the list move under it. Each component keeps its slot in the list.
#include <cstddef>
#include <vector>

namespace engine {

class Component;

class ComponentList {
public:
    // Which of a component's slots this list uses.
    enum Kind { Registry, Starting, Updating, LateUpdating, KindCount };

    explicit ComponentList(Kind kind) : kind_(kind) {}

    void Add(Component* component);
    void Remove(Component* component);
    bool Contains(const Component* component) const;

    // Index passes: holes read as null; what is added during a pass lies past its start size.
    size_t size() const { return items_.size(); }
    Component* operator[](size_t i) const { return items_[i]; }
    const std::vector<Component*>& items() const { return items_; }

    // Squeezes the holes out once they are many (or `always`); never during a pass.
    void Compact(bool always = false);
    void Clear();

private:
    Kind kind_;
    std::vector<Component*> items_;
    size_t holes_ = 0;
};

} // namespace engine
