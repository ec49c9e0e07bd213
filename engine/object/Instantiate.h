#pragma once
// Deep copies of scene-object trees (templates): names, layers, active flags, local poses, every
// copyable component, and references inside the tree pointing at the copies.
#include <type_traits>
#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// Original -> copy, for the objects and components of one copied tree. References to anything
// outside the tree are left as they are (they keep pointing at the shared original).
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }
    // The copy of `original`, or null when it is not part of the copied tree.
    Object* Find(const Object* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }
    // The copy when `original` is inside the tree, else `original` itself.
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        if (Object* copy = Find(static_cast<const Object*>(original))) return dynamic_cast<T*>(copy);
        return original;
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        ref = Ref<T>(Map(ref.Get()));
    }
    template <class T>
    void Remap(T*& pointer) const {
        pointer = Map(pointer);
    }
    size_t size() const { return copies_.size(); }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// Copies `original` and its children. Under `parent` the copy keeps the original's local pose;
// without a parent it becomes a scene root placed where the original is in the world. Active
// copies get Awake and OnEnable before this returns, like fresh objects. Null for a null original.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

// Copies the object of `component` and returns the copy's counterpart of that component.
Component* InstantiateComponentOf(const Component* component, Transform* parent = nullptr);
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* component, Transform* parent = nullptr) {
    return dynamic_cast<T*>(InstantiateComponentOf(component, parent));
}

} // namespace engine
