#pragma once
// A piece of behaviour or data on a scene object, with the engine's lifecycle hooks:
// Awake (once, the first time its object is active), OnEnable (every activation),
// Start (once, before its first Update), Update, LateUpdate, OnDisable, OnDestroy,
// OnApplicationPause and OnApplicationQuit.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/object/ComponentList.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class CloneMap;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // A disabled component gets no Start, Update or LateUpdate; OnDisable/OnEnable fire on changes.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component: its body runs at once up to its first wait.
    // Returns a handle (never 0), or 0 when the object is inactive (the routine is not run).
    int StartRoutine(Routine routine);
    void StopRoutine(int handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left unimplemented, these take the component out of the frame's pass for them, so that a
    // frame visits only the components that do something there.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Template copies (Instantiate): a fresh, detached copy of this component's settings, or null
    // for a component that can't be copied (it is then left out of the copy). The usual body is
    // `return std::make_unique<Self>(*this);`: the protected copy below takes only the enabled flag.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After the whole tree is copied: point references into the original tree at their copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentList;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    size_t listSlots_[ComponentList::KindCount] = {}; // in the world's lists, 0 when not in one
};

} // namespace engine
