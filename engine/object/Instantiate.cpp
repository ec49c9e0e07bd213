/*
 * Copies a scene-object tree in passes inside one World build. Collect lists the tree parents
 * first; the first pass then creates a GameObject and transform for each node, and the second
 * clones the remaining components. A CloneMap filled along the way lets the last pass redirect
 * references from originals to copies. InstantiateComponentOf runs the same copy on a component's
 * object and finds the counterpart by exact type and position.
 */
#include "engine/object/Instantiate.h"

#include <typeinfo>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/log/TypeName.h"
#include "engine/object/World.h"

namespace engine {
namespace {

struct Node {
    const GameObject* original;
    int parentIndex;
};

// The whole tree is listed before anything is made, so a copy placed under the original's own
// descendants is never copied again.
void Collect(const GameObject* object, int parentIndex, std::vector<Node>& out) {
    // The index is taken before the push, so it is this node's own slot and its children's
    // parentIndex. For A with children B and C, and D under B, the list is A(-1), B(0), D(1),
    // C(0).
    const int index = static_cast<int>(out.size());
    out.push_back({object, parentIndex});
    const Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i)->gameObject(), index, out);
}

// Clone hands back a Component, so ownership moves to a Transform pointer once the cast succeeds.
// If it fails, a plain Transform takes over the local position, z rotation and scale.
std::unique_ptr<Transform> CopyTransform(const Transform* original) {
    std::unique_ptr<Component> copy = original->Clone();
    if (auto* t = dynamic_cast<Transform*>(copy.get())) {
        copy.release();
        std::unique_ptr<Transform> owned(t);
        // Differing types mean the clone lost its derived kind; it is still used, with a warning.
        if (typeid(*owned) != typeid(*original))
            Debug::LogWarning(std::string("A transform was copied as a plainer kind: ") + TypeName(typeid(*original)));
        return owned;
    }
    Debug::LogWarning(std::string("A transform has no copy; a plain one is used: ") + TypeName(typeid(*original)));
    auto plain = std::make_unique<Transform>();
    plain->SetLocalPosition(original->localPosition());
    plain->SetLocalEulerZ(original->localEulerZ());
    plain->SetLocalScale(original->localScale());
    return plain;
}

} // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate was given no object to copy");
        return nullptr;
    }
    std::vector<Node> nodes;
    Collect(original, -1, nodes);

    World& world = World::Current();
    world.BeginBuild(); // Awake and OnEnable wait until references are remapped
    CloneMap map;
    std::vector<GameObject*> copies(nodes.size(), nullptr);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GameObject* o = nodes[i].original;
        // Parents come before children in the list, so the parent's copy already exists here.
        Transform* under = i == 0 ? parent : copies[static_cast<size_t>(nodes[i].parentIndex)]->transform();
        GameObject* copy = GameObject::Create(o->name(), CopyTransform(o->transform()), under);
        copy->SetActiveFlag(o->activeSelf_);
        copy->layer_ = o->layer_;
        map.Add(o, copy);
        map.Add(o->transform(), copy->transform());
        copies[i] = copy;
    }
    // The cloned local pose was relative to the original's parent. A root has none, so the world
    // position, rotation and scale are written as local values.
    if (!parent) {
        Transform* root = copies[0]->transform();
        const Transform* from = original->transform();
        root->SetLocalPosition(from->position());
        root->SetLocalEulerZ(from->eulerZ());
        root->SetLocalScale(from->lossyScale());
    }

    std::vector<Component*> copied;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GameObject* o = nodes[i].original;
        copied.push_back(copies[i]->transform());
        for (size_t k = 0; k < o->componentCount(); ++k) {
            const Component* c = o->GetComponentAt(k);
            // Create already placed the copied transform, so cloning it again would give the
            // object a second one.
            if (c == o->transform()) continue;
            std::unique_ptr<Component> copy = c->Clone();
            if (!copy) {
                Debug::LogWarning("A component of '" + o->name() + "' can't be copied and is left out: " +
                                  TypeName(typeid(*c)));
                // Without a map entry, references to this component from inside the tree stay on
                // the original.
                continue;
            }
            Component* raw = copy.get();
            copies[i]->Attach(std::move(copy));
            map.Add(c, raw);
            copied.push_back(raw);
        }
    }
    // Remapping waits until the map is complete, because a component may refer to one that is
    // copied after it.
    for (Component* c : copied) c->RemapReferences(map);

    // Hooks run by EndBuild may destroy the copy; the Ref then yields null instead of a dangling
    // pointer.
    Ref<GameObject> result(copies[0]);
    world.EndBuild();
    return result.Get();
}

Component* InstantiateComponentOf(const Component* component, Transform* parent) {
    if (!component || !component->gameObject()) {
        Debug::LogError("Instantiate was given no component to copy");
        return nullptr;
    }
    const GameObject* original = component->gameObject();
    // The counterpart is the copy's n-th component of the same kind.
    int nth = 0;
    for (size_t k = 0; k < original->componentCount(); ++k) {
        const Component* c = original->GetComponentAt(k);
        if (c == component) break;
        // Exact types are compared, so a derived kind is counted apart from its base. For the
        // second Y in X, Y, Y, nth ends at 1.
        if (typeid(*c) == typeid(*component)) ++nth;
    }
    GameObject* copy = Instantiate(original, parent);
    if (!copy) return nullptr;
    for (size_t k = 0; k < copy->componentCount(); ++k) {
        Component* c = copy->GetComponentAt(k);
        // The decrement happens only on a type match: with nth at 1 the first Y is passed over and
        // the second returned.
        if (typeid(*c) == typeid(*component) && nth-- == 0) return c;
    }
    return nullptr;
}

} // namespace engine
