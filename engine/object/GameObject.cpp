/*
 * Builds the object tree, keeps each object's active state and queues destruction. A parent owns
 * its children and the World takes the roots; activeInHierarchy_ caches whether an object and its
 * ancestors are all active. Create links an object into the tree before attaching its transform,
 * and Destroy only marks and queues, leaving the removal to the World.
 */
#include "engine/object/GameObject.h"

#include "engine/log/Debug.h"
#include "engine/object/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    World& world = World::Current();
    if (parent) {
        raw->parent_ = parent->gameObject();
        // A child made under an inactive parent has to be inactive before Attach registers its
        // transform.
        raw->activeInHierarchy_ = raw->parent_->activeInHierarchy_;
        raw->parent_->children_.push_back(std::move(object));
    } else {
        world.AddRoot(std::move(object));
    }
    // Set before Attach, so transform() already works when the World registers the component.
    raw->transform_ = transform.get();
    raw->Attach(std::move(transform));
    return raw;
}

void GameObject::RefreshActiveInHierarchy() {
    bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return; // the objects below already agree
    activeInHierarchy_ = active;
    // Its components may be ready to start now, also when no activation hook runs (in a build).
    if (active) World::Current().StartMayBeDue();
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActiveFlag(bool active) {
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    // The flags of the whole subtree change before the World is told. Under an inactive parent the
    // objects were inactive and stay so, hence the early return.
    SetActiveFlag(active);
    if (!parentActive) return;
    if (active)
        World::Current().HierarchyActivated(this);
    else
        World::Current().HierarchyDeactivated(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set and the component stored before Register, which gets only a raw pointer.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::Current().Register(raw);
}

void Destroy(GameObject* object) {
    // The pending flag makes a second Destroy of the same object do nothing, so it is queued once.
    if (!object || object->destroyPending_) return;
    World& world = World::Current();
    object->destroyPending_ = true;
    world.destroyQueue_.push_back(Ref<GameObject>(object));
}

void Destroy(Component* component) {
    if (!component) return;
    if (component == component->transform()) {
        Debug::LogWarning("A transform can't be destroyed; destroy its object instead");
        return;
    }
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
    World::Current().componentDestroyQueue_.push_back(Ref<Component>(component));
}

void DestroyImmediate(GameObject* object) {
    if (object) World::Current().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A child is owned by its parent and goes with it, so a flag on the child alone couldn't keep
    // it.
    if (object->parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    object->dontDestroyOnLoad_ = true;
}

} // namespace engine
