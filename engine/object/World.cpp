/*
 * Owns the root objects and takes components through their life: Register lists them,
 * ActivateComponent calls Awake and OnEnable, RunStart calls Start, and the update stages pass
 * over whatever has not started. During a build, activation waits for EndBuild. ProcessDestroys
 * empties the destroy queues and then compacts the lists. Hooks may add or destroy objects while a
 * walk is under way, so the walks use copies made of Refs or go by index and test for null.
 */
#include "engine/object/World.h"

#include <algorithm>

#include "engine/log/Check.h"
#include "engine/object/Scheduler.h"

namespace engine {

World& World::Current() {
    static World world;
    return world;
}

void World::AddRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

// Hands ownership to the caller, who must store the object or let it die. parent_ is left
// unchanged, so the caller updates it.
std::unique_ptr<GameObject> World::TakeFromParent(GameObject* object) {
    GLIMMER_ASSERT(object);
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    // Every object is held by its parent or, without one, by the roots.
    GLIMMER_ASSERT(!"an object missing from its parent's children");
    return nullptr;
}

// A component enters every stage list at first; DropFromStage later takes it out of the update
// lists it has no use for.
void World::Register(Component* component) {
    components_.Add(component);
    starting_.Add(component);
    updating_.Add(component);
    lateUpdating_.Add(component);
    startDue_ = true;
    if (buildDepth_ > 0) {
        deferredAwake_.push_back(Ref<Component>(component));
        return;
    }
    if (component->gameObject()->activeInHierarchy()) ActivateComponent(component);
}

void World::ActivateComponent(Component* component) {
    startDue_ = true;
    if (!component->awoken_) {
        // Set before the hook, so an activation triggered from inside Awake cannot call it a
        // second time. Awake does not depend on enabled_; a disabled component still gets it.
        component->awoken_ = true;
        component->Awake();
    }
    // Tested after Awake, which may have disabled the component or deactivated its object.
    // onEnableCalled_ pairs each OnEnable with at most one OnDisable.
    if (component->enabled_ && !component->onEnableCalled_ && component->gameObject()->activeInHierarchy()) {
        component->onEnableCalled_ = true;
        component->OnEnable();
    }
}

void World::CallDisable(Component* component) {
    if (!component->onEnableCalled_) return;
    component->onEnableCalled_ = false;
    component->OnDisable();
}

void World::HierarchyActivated(GameObject* object) {
    if (buildDepth_ > 0) return; // the build's end activates what is active then
    // Components may add or remove objects; walk copies of the lists.
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components_) components.emplace_back(c.get());
    // The state is tested again for each component, because an earlier hook may have destroyed it
    // or switched the object off.
    for (auto& c : components)
        if (c && object->activeInHierarchy()) ActivateComponent(c.Get());
    std::vector<Ref<GameObject>> children;
    for (const auto& child : object->children_) children.emplace_back(child.get());
    for (auto& child : children)
        if (child && child->activeSelf_ && object->activeInHierarchy()) HierarchyActivated(child.Get());
}

void World::HierarchyDeactivated(GameObject* object) {
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components_) components.emplace_back(c.get());
    for (auto& c : components) {
        if (!c) continue;
        // Routines stop before OnDisable runs, so none of those already running outlives the
        // deactivation.
        Scheduler::Current().StopAllOwnedBy(c.Get());
        CallDisable(c.Get());
    }
    std::vector<Ref<GameObject>> children;
    for (const auto& child : object->children_) children.emplace_back(child.get());
    // A child switched off by itself was already inactive, so its subtree is left alone.
    for (auto& child : children)
        if (child && child->activeSelf_) HierarchyDeactivated(child.Get());
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // Only the outermost EndBuild activates; one without a matching BeginBuild is ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<Ref<Component>> pending;
    // Swapped out first, so a build begun inside an Awake collects into an empty list and not the
    // one being walked.
    pending.swap(deferredAwake_);
    for (auto& c : pending)
        if (c && c->gameObject()->activeInHierarchy()) ActivateComponent(c.Get());
}

void World::RunStart() {
    // Nothing can have become ready since the last pass: no component joined, woke, was enabled
    // or activated.
    if (!startDue_) return;
    // Cleared before the walk, so a Start that makes an earlier entry ready sets it again and the
    // next pass picks that entry up.
    startDue_ = false;
    // Index loop: a Start may create components, which then start in this same pass.
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* c = starting_[i];
        if (!c || c->started_ || !c->awoken_ || !c->enabled_ || c->destroyPending_) continue;
        if (!c->gameObject()->activeInHierarchy()) continue;
        c->started_ = true;
        // The walk goes on by index, so it counts on Remove leaving later entries in place;
        // CompactLists closes gaps afterwards. c is not touched after Start, which may destroy it.
        starting_.Remove(c);
        c->Start();
    }
}

void World::RunUpdate() {
    const size_t count = updating_.size(); // components added now first update next frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        // A component that joined or woke after this frame's RunStart has not started, so it gets
        // no Update yet.
        if (c && c->started_ && c->enabled_ && c->gameObject()->activeInHierarchy()) c->Update();
    }
}

void World::RunLateUpdate() {
    const size_t count = lateUpdating_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = lateUpdating_[i];
        if (c && c->started_ && c->enabled_ && c->gameObject()->activeInHierarchy()) c->LateUpdate();
    }
}

void World::DropFromStage(Component* component, ComponentList::Kind stage) {
    if (stage == ComponentList::Updating) updating_.Remove(component);
    if (stage == ComponentList::LateUpdating) lateUpdating_.Remove(component);
}

void World::SendApplicationPause(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Requires Awake but not Start, so a component still waiting to start is told as well.
        if (c && c->awoken_ && c->enabled_ && c->gameObject()->activeInHierarchy()) c->OnApplicationPause(paused);
    }
}

void World::SendApplicationQuit() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && c->enabled_ && c->gameObject()->activeInHierarchy()) c->OnApplicationQuit();
    }
}

void World::Unregister(Component* component) {
    components_.Remove(component);
    starting_.Remove(component);
    updating_.Remove(component);
    lateUpdating_.Remove(component);
}

void World::CompactLists() {
    components_.Compact();
    starting_.Compact();
    updating_.Compact();
    lateUpdating_.Compact();
}

// The hooks run while the component is still listed and owned. Erasing its entry frees it, so that
// comes after Unregister has taken the raw pointers out of the stage lists.
void World::DestroyComponentNow(Component* component) {
    Scheduler::Current().StopAllOwnedBy(component);
    CallDisable(component);
    if (component->awoken_) component->OnDestroy();
    Unregister(component);
    auto& list = component->gameObject()->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            list.erase(it);
            break;
        }
    }
}

void World::DestroyNow(GameObject* object) {
    // Turns null if a hook destroys the object in the meantime; the tests below then stop before
    // touching it.
    Ref<GameObject> ref(object);
    object->destroyPending_ = true;
    // Children first, from the last, so each object sees its parent alive in its hooks.
    while (ref && !ref->children_.empty()) DestroyNow(ref->children_.back().get());
    if (!ref) return;
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components_) components.emplace_back(c.get());
    for (auto& c : components) {
        if (!c) continue;
        Scheduler::Current().StopAllOwnedBy(c.Get());
        CallDisable(c.Get());
    }
    // A second pass, so every component has had its OnDisable before the first OnDestroy runs.
    for (auto& c : components)
        if (c && c->awoken_) c->OnDestroy();
    if (!ref) return;
    // Walks the live list, not the copy: the hooks may have added components or started routines,
    // and these must go too before the memory does.
    for (const auto& c : object->components_) {
        Scheduler::Current().StopAllOwnedBy(c.get());
        Unregister(c.get());
    }
    std::unique_ptr<GameObject> owned = TakeFromParent(object);
    owned.reset();
}

void World::ProcessDestroys() {
    // Hooks run here may queue further destructions, so the rounds repeat until both queues are
    // empty. Each round works on swapped-out queues, which leaves the members free to grow.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& c : components)
            if (c) DestroyComponentNow(c.Get());
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& o : objects)
            if (o) DestroyNow(o.Get());
    }
    CompactLists();
}

void World::DestroyAllButSurvivors() {
    // DestroyNow removes entries from roots_, so the doomed roots are gathered first.
    std::vector<Ref<GameObject>> doomed;
    for (const auto& root : roots_)
        if (!root->dontDestroyOnLoad_) doomed.emplace_back(root.get());
    for (auto& o : doomed)
        if (o) DestroyNow(o.Get());
}

void World::DestroyAll() {
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    // Hooks may have queued work during the tear-down; with every root gone, nothing is left for
    // it to act on.
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    deferredAwake_.clear();
    components_.Clear();
    starting_.Clear();
    updating_.Clear();
    lateUpdating_.Clear();
    startDue_ = false;
    // A build left open would otherwise keep deferring activation in whatever is loaded next.
    buildDepth_ = 0;
}

GameObject* World::Find(const std::string& name) const {
    // Matching only the transform tests each object once, however many components it has. Inactive
    // objects are found too.
    for (Component* c : components_.items())
        if (c && c == c->transform() && c->gameObject()->name() == name) return c->gameObject();
    return nullptr;
}

size_t World::ObjectCount() const {
    size_t n = 0;
    for (Component* c : components_.items())
        if (c && c == c->transform()) ++n;
    return n;
}

} // namespace engine
