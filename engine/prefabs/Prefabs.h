#pragma once
// Object templates turned into scene objects: a template's object tree with its sprite
// renderers, colliders, interface texts (with a canvas group, on a rect), world texts and particle
// effects. A prefab is built once per template and kept under an inactive holder that survives
// scene loads, so copies of it start with the template's own active flags.
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/recipes/ObjectTemplate.h"

namespace engine {

class Prefabs {
public:
    // The prefab of a template, built on first use; null for none.
    static GameObject* Get(const std::shared_ptr<const ObjectTemplate>& tmpl);
    // A new object tree from the template, under `parent` (a scene root without one).
    static GameObject* Build(const ObjectTemplate& tmpl, Transform* parent = nullptr);
    // Objects the prefabs are made of, holder included: what a scene count should leave aside.
    static size_t ObjectCount();
};

} // namespace engine
