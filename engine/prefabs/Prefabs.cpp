#include "engine/prefabs/Prefabs.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <unordered_map>

#include "engine/object/Ref.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<const ObjectTemplate> tmpl; // kept so its address stays a valid key
    Ref<GameObject> prefab;
};

struct State {
    Ref<GameObject> holder;
    std::unordered_map<const ObjectTemplate*, Entry> prefabs;
    size_t objects = 0;
};

// A new run (the holder is gone) starts the cache afresh.
State& Cache() {
    static State state;
    if (!state.holder) {
        state.prefabs.clear();
        state.objects = 0;
    }
    return state;
}

SpriteDrawMode DrawModeOf(SpriteRendererRecipe::DrawMode mode) {
    switch (mode) {
    case SpriteRendererRecipe::DrawMode::Sliced: return SpriteDrawMode::Sliced;
    case SpriteRendererRecipe::DrawMode::Tiled: return SpriteDrawMode::Tiled;
    case SpriteRendererRecipe::DrawMode::Simple: break;
    }
    return SpriteDrawMode::Simple;
}

void AddCollider(GameObject* obj, const ColliderRecipe& c) {
    Collider2D* collider = nullptr;
    switch (c.shape) {
    case ColliderRecipe::Shape::Box: {
        auto* box = obj->AddComponent<BoxCollider2D>();
        box->SetSize(c.size);
        collider = box;
        break;
    }
    case ColliderRecipe::Shape::Circle: {
        auto* circle = obj->AddComponent<CircleCollider2D>();
        circle->SetRadius(c.radius);
        collider = circle;
        break;
    }
    case ColliderRecipe::Shape::Polygon: {
        auto* polygon = obj->AddComponent<PolygonCollider2D>();
        polygon->SetPoints(c.points);
        collider = polygon;
        break;
    }
    }
    collider->SetOffset(c.offset);
}

ParticleSystemStopAction StopActionOf(ParticlesRecipe::StopAction action) {
    switch (action) {
    case ParticlesRecipe::StopAction::Disable: return ParticleSystemStopAction::Disable;
    case ParticlesRecipe::StopAction::Destroy: return ParticleSystemStopAction::Destroy;
    case ParticlesRecipe::StopAction::Callback: return ParticleSystemStopAction::Callback;
    case ParticlesRecipe::StopAction::None: break;
    }
    return ParticleSystemStopAction::None;
}

// Set up aside and then attached as a copy, so an effect that plays on waking wakes with its own
// settings rather than the defaults.
void AddParticles(GameObject* obj, const ParticlesRecipe& p) {
    ParticleSystem settings;
    ParticleMainModule& m = settings.main();
    m.duration = p.duration;
    m.loop = p.loop;
    m.startLifetime = p.lifetime;
    m.startSpeed = p.speed;
    m.startSize = p.size.x;
    m.startSize3D = p.size3D;
    m.startSizeX = p.size.x;
    m.startSizeY = p.size.y;
    m.startSizeZ = p.size.z;
    m.startColor = p.color;
    m.maxParticles = p.maxParticles;
    m.playOnAwake = p.playOnAwake;
    m.simulationSpeed = p.simulationSpeed;
    m.useUnscaledTime = p.unscaledTime;
    m.stopAction = StopActionOf(p.stopAction);
    ParticleEmissionModule& e = settings.emission();
    e.rateOverTime = p.rate;
    for (const auto& b : p.bursts) e.bursts.push_back({b.time, b.count});
    settings.SetSprite(RecipeSprites::SpriteFor(p.sprite));
    settings.SetSortingOrder(p.sortingOrder);
    obj->AddComponent<ParticleSystem>(settings);
}

} // namespace

GameObject* Prefabs::Build(const ObjectTemplate& t, Transform* parent) {
    const bool uiText = t.text && t.text->space == TextRecipe::Space::Ui;
    GameObject* obj = uiText ? GameObject::Create(t.name, std::make_unique<RectTransform>(), parent)
                             : GameObject::Create(t.name, parent);
    obj->SetLayer(t.layer);
    Transform* tr = obj->transform();
    tr->SetLocalPosition(t.position);
    tr->SetLocalEulerZ(t.rotation);
    tr->SetLocalScale(t.scale);
    if (t.renderer) {
        auto* r = obj->AddComponent<SpriteRenderer>();
        r->SetSprite(RecipeSprites::SpriteFor(t.renderer->sprite));
        r->SetColor(t.renderer->color);
        r->SetDrawMode(DrawModeOf(t.renderer->drawMode));
        if (t.renderer->drawMode != SpriteRendererRecipe::DrawMode::Simple) r->SetSize(t.renderer->size);
        r->SetSortingOrder(t.renderer->sortingOrder);
    }
    if (t.collider) AddCollider(obj, *t.collider);
    if (uiText) {
        static_cast<RectTransform*>(tr)->SetSizeDelta(t.text->size);
        auto* text = obj->AddComponent<Text>();
        text->SetText(t.text->text);
        text->SetFontSize(t.text->fontSize);
        text->SetColor(t.text->color);
        text->SetAlignment(TextAnchor::MiddleCenter);
        obj->AddComponent<CanvasGroup>();
    } else if (t.text) {
        auto* mesh = obj->AddComponent<TextMesh>();
        mesh->SetText(t.text->text);
        mesh->SetFontSize(t.text->fontSize);
        // A line of the font's size stands as tall as the template's size says, in local units;
        // left at one unit per font pixel it would cover the board.
        if (t.text->fontSize > 0 && t.text->size.y > 0) mesh->SetCharacterSize(t.text->size.y / t.text->fontSize);
        mesh->SetColor(t.text->color);
        mesh->SetAnchor(TextAnchor::MiddleCenter);
        mesh->SetAlignment(TextAlignment::Center);
    }
    if (t.particles) AddParticles(obj, *t.particles);
    for (const ObjectTemplate& child : t.children) Build(child, tr);
    obj->SetActive(t.active);
    return obj;
}

GameObject* Prefabs::Get(const std::shared_ptr<const ObjectTemplate>& tmpl) {
    if (!tmpl) return nullptr;
    State& s = Cache();
    if (auto it = s.prefabs.find(tmpl.get()); it != s.prefabs.end() && it->second.prefab)
        return it->second.prefab.Get();
    if (!s.holder) {
        GameObject* holder = GameObject::Create("Prefabs");
        holder->SetActive(false);
        DontDestroyOnLoad(holder);
        s.holder = Ref<GameObject>(holder);
        s.objects = 1;
    }
    GameObject* prefab = Build(*tmpl, s.holder->transform());
    s.objects += tmpl->CountObjects();
    s.prefabs[tmpl.get()] = Entry{tmpl, Ref<GameObject>(prefab)};
    return prefab;
}

size_t Prefabs::ObjectCount() { return Cache().objects; }

} // namespace engine
