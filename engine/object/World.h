#pragma once
// Everything alive in the loaded scenes: root objects, every component in creation order, and
// the objects waiting for their end-of-frame destruction. Drives the component hooks: each stage
// walks its own list (the components waiting to start; those that update; those that late
// update), all in creation order, so a frame costs what the components in it do.
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class World {
public:
    static World& Current();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Components of type T on objects active in the hierarchy (or on any object), in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_.items()) {
            if (!c || (!includeInactive && !c->gameObject()->activeInHierarchy())) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_.items()) {
            if (!c || (!includeInactive && !c->gameObject()->activeInHierarchy())) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    // The first object with this name among all objects, or null.
    GameObject* Find(const std::string& name) const;
    size_t ObjectCount() const;

    // While a scene is being built, Awake and OnEnable wait until the build ends, so the
    // recipe can set fields first (as a loaded scene's objects arrive with their data).
    void BeginBuild();
    void EndBuild();

    // Frame stages, called by the runtime.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroys();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // A component whose Update or LateUpdate is the do-nothing default leaves that stage's list.
    void DropFromStage(Component* component, ComponentList::Kind stage);
    // Something may have made a waiting component ready to start (enabled, activated, awoken).
    void StartMayBeDue() { startDue_ = true; }

    // Destroys every root not kept across loads, at once.
    void DestroyAllButSurvivors();
    // Destroys everything at once (tear-down).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeFromParent(GameObject* object);
    void Register(Component* component);
    void ActivateComponent(Component* component);
    void HierarchyActivated(GameObject* object);
    void HierarchyDeactivated(GameObject* object);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void CallDisable(Component* component);
    void Unregister(Component* component);
    void CompactLists();

    std::vector<std::unique_ptr<GameObject>> roots_;
    ComponentList components_{ComponentList::Registry};
    ComponentList starting_{ComponentList::Starting};
    ComponentList updating_{ComponentList::Updating};
    ComponentList lateUpdating_{ComponentList::LateUpdating};
    bool startDue_ = false;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> deferredAwake_;
};

} // namespace engine
