#pragma once
// Screens built from their layout files ("Templates/Screens/..."): the template format with the
// look's references resolved, and every button whose action names a game event wired to raise it
// (an EventButton, sender the button's object).
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/recipes/JsonRead.h"
#include "engine/recipes/ObjectTemplate.h"
#include "engine/render/Sprite.h"

namespace Nalvo2 {

class Layouts {
public:
    // The layout read and kept by path; none with the faults in `problems`.
    static std::shared_ptr<const engine::ObjectTemplate> Load(const std::string& path, engine::Problems& problems);
    // A new copy under `parent`, buttons wired; null (logged) when the layout can't be read.
    static engine::GameObject* Build(const std::string& path, engine::Transform* parent);
    // Adds the event button of each button under `root` whose action is a game event's name.
    static void WireButtons(engine::GameObject* root);
    // The object at a path of child names under `root` ("TabBar/BigTabRect"), or null.
    static engine::Transform* Find(engine::Transform* root, const std::string& path);
    template <class T>
    static T* FindComponent(engine::Transform* root, const std::string& path) {
        engine::Transform* t = Find(root, path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // The objects of every button below `root`, in hierarchy order (not `root` itself).
    static std::vector<engine::Ref<engine::GameObject>> ButtonsUnder(engine::Transform* root);
    // The sprite of a look entry ("PillSprite"), or none (logged).
    static engine::SpritePtr LookSprite(const std::string& name);
    // A popup in a popup stack opens and closes through it (dimmed, scaled in); anything else is
    // switched on or off.
    static void ShowPopup(engine::GameObject* popup, bool on);
    // Drops what was read (tests that change the assets).
    static void Clear();
};

} // namespace Nalvo2
