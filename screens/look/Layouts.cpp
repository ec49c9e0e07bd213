/*
 * Turns layout files into live objects and finds things inside them. Build goes through Load,
 * which reads the JSON, resolves its look references and keeps the finished template by path, so a
 * later build of the same path skips the reading. Each built copy then has its buttons wired to
 * their events. The templates and the recipe library share one cache, which Clear empties together
 * with the look.
 */
#include "screens/look/Layouts.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/buttons/EventButton.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/popups/PopupStack.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/recipes/RecipeLibrary.h"
#include "engine/ui/Selectable.h"
#include "screens/look/Look.h"

namespace Nalvo2 {
namespace {

struct Cache {
    engine::RecipeLibrary library;
    std::unordered_map<std::string, std::shared_ptr<const engine::ObjectTemplate>> layouts;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Walks the whole tree below the object. A button that already has an EventButton keeps it, so
// wiring the same tree twice neither doubles the component nor overwrites its event. A button with
// an empty action is passed over silently.
void Wire(engine::Transform* t) {
    if (auto* button = t->gameObject()->GetComponent<engine::Button>(); button && !button->action.empty()) {
        if (auto event = GameEventFromName(button->action)) {
            if (!t->gameObject()->GetComponent<EventButton>())
                t->gameObject()->AddComponent<EventButton>()->m_EventUI = *event;
        } else {
            engine::Debug::LogWarning("Layouts: button " + t->gameObject()->name() + " names no game event (\"" +
                                      button->action + "\")");
        }
    }
    for (int i = 0; i < t->childCount(); ++i) Wire(t->GetChild(i));
}

} // namespace

std::shared_ptr<const engine::ObjectTemplate> Layouts::Load(const std::string& path, engine::Problems& problems) {
    Cache& cache = TheCache();
    if (auto it = cache.layouts.find(path); it != cache.layouts.end()) return it->second;
    auto json = engine::Assets::LoadJson(path);
    if (!json) {
        problems.push_back(path + ": no layout there");
        return nullptr;
    }
    // The caller's list may already hold problems, so only those added from here on get the path
    // in front and count as a failure of this layout.
    const size_t before = problems.size();
    nlohmann::json resolved = Look::Resolve(*json, problems);
    for (size_t i = before; i < problems.size(); ++i) problems[i] = path + ": " + problems[i];
    if (problems.size() != before) return nullptr;
    auto tmpl = cache.library.Template(resolved, path, problems);
    // Only a finished template is kept; a path that failed is read again at the next call.
    if (tmpl) cache.layouts.emplace(path, tmpl);
    return tmpl;
}

engine::GameObject* Layouts::Build(const std::string& path, engine::Transform* parent) {
    engine::Problems problems;
    auto tmpl = Load(path, problems);
    for (const std::string& p : problems) engine::Debug::LogError("Layouts: " + p);
    if (!tmpl) return nullptr;
    engine::GameObject* root = engine::Prefabs::Build(*tmpl, parent);
    WireButtons(root);
    return root;
}

void Layouts::WireButtons(engine::GameObject* root) {
    if (root) Wire(root->transform());
}

engine::Transform* Layouts::Find(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root;
    size_t start = 0;
    // Takes one name per round: "Panel/Ring/Fill" goes down three children. A missing step ends
    // the loop early, and the warning then names the full path.
    while (t && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        t = t->Find(name);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (!t) engine::Debug::LogWarning("Layouts: nothing at " + path);
    return t;
}

std::vector<engine::Ref<engine::GameObject>> Layouts::ButtonsUnder(engine::Transform* root) {
    std::vector<engine::Ref<engine::GameObject>> found;
    if (!root) return found;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        // A button comes before the buttons inside it, and those before its next sibling.
        if (child->gameObject()->GetComponent<engine::Button>()) found.emplace_back(child->gameObject());
        for (auto& below : ButtonsUnder(child)) found.push_back(below);
    }
    return found;
}

engine::SpritePtr Layouts::LookSprite(const std::string& name) {
    engine::Problems problems;
    // The "@" makes the name a reference, so it resolves just as it would inside a layout. After a
    // fault the recipe stays null.
    const nlohmann::json resolved = Look::Resolve(nlohmann::json("@" + name), problems);
    auto recipe = problems.empty() ? TheCache().library.Sprite(resolved, "look " + name, problems) : nullptr;
    for (const std::string& p : problems) engine::Debug::LogError("Layouts: " + p);
    return engine::RecipeSprites::SpriteFor(recipe);
}

void Layouts::ShowPopup(engine::GameObject* popup, bool on) {
    if (!popup) return;
    if (engine::PopupStack* stack = engine::PopupStack::Of(popup)) {
        if (on)
            stack->Open(popup);
        else
            stack->Close(popup);
        return;
    }
    popup->SetActive(on);
}

void Layouts::Clear() {
    // Templates hold look values already resolved into them, so all three must go together or old
    // values would mix with new ones.
    TheCache().layouts.clear();
    TheCache().library = engine::RecipeLibrary();
    Look::Reload();
}

} // namespace Nalvo2
