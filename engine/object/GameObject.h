#pragma once
// A scene object: name, layer, own active flag, a transform, ordered children and components.
// Objects live in the world until destroyed; Destroy takes effect at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    // Created active, as a root of the loaded scene, or under `parent` (local pose at the origin).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (an interface rect, say) in place of the plain one.
    static GameObject* Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and reparenting, so reading it costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // First component of type T (or implementing interface T), in the order they were added.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const { return components_[index].get(); }

    bool isDestroyPending() const { return destroyPending_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

private:
    friend class Transform;
    friend class World;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const GameObject*, Transform*);

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    // The own flag without the hooks (a copy being built), and the cached hierarchy flag of this
    // object and the objects under it brought in line with the flags up the chain.
    void SetActiveFlag(bool active);
    void RefreshActiveInHierarchy();

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Deferred destruction, as the engine does it: the object and its children go at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// At once, hooks included; for scene loads, tear-down and tests.
void DestroyImmediate(GameObject* object);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

} // namespace engine
