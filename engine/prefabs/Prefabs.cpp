/*
 * Builds object trees from templates and caches one built tree per template. Build makes the
 * object, places it, adds the components its template asks for, then recurses into the children;
 * the scroll view and slider come after that because they refer to children. Get returns the
 * cached tree or has Build make it under the shared inactive holder. The helpers each turn one
 * recipe into one component, taking their sprites from RecipeSprites. The cache lives as long as
 * its holder: once that is gone, the next access empties it and sets the count back to zero.
 */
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
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<const ObjectTemplate> tmpl; // kept so its address stays a valid key
    Ref<GameObject> prefab;
};

// The map is keyed by template address, so two equal templates at different addresses get a prefab
// each. The count covers the holder and the objects of the trees built under it.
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

// Each shape reads its own field of the recipe: size for a box, radius for a circle, points for a
// polygon. The offset applies to all three.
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
    // The single size takes the x value, the same as startSizeX; the y and z values go only into
    // the per-axis fields.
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

// The position in the list is cast straight to TextAnchor, so the names must stay in the order of
// that enum: "lower-left" is entry 6 and becomes value 6. A name that is not in the list, an empty
// one included, gives the middle centre.
TextAnchor AnchorOf(const std::string& align) {
    static const char* const NAMES[] = {"upper-left",  "upper-center",  "upper-right",
                                        "middle-left", "middle-center", "middle-right",
                                        "lower-left",  "lower-center",  "lower-right"};
    for (int i = 0; i < 9; ++i)
        if (align == NAMES[i]) return static_cast<TextAnchor>(i);
    return TextAnchor::MiddleCenter;
}

void AddUiText(GameObject* obj, const TextRecipe& t) {
    auto* text = obj->AddComponent<Text>();
    text->SetText(t.text);
    text->SetFontSize(t.fontSize);
    text->SetColor(t.color);
    text->SetAlignment(AnchorOf(t.align));
    text->SetOutline(t.outline, t.outlineWidth);
    // Bold is read from the font's name, with case counting: a name containing "Bold" gets the
    // bold style, one with "bold" does not.
    text->SetFontStyle(t.font.find("Bold") != std::string::npos ? FontStyle::Bold : FontStyle::Normal);
    // A maximum of zero or less means no best fit, and the fixed font size above stands.
    if (t.bestFitMax > 0) {
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextSizes(t.bestFitMin, t.bestFitMax);
    }
    // Labels let the pointer through to the button or view they sit on.
    text->SetRaycastTarget(false);
    obj->AddComponent<CanvasGroup>();
}

void ApplyRect(RectTransform* rt, const RectRecipe& r) {
    rt->SetAnchors(r.anchorMin, r.anchorMax);
    rt->SetPivot(r.pivot);
    rt->SetSizeDelta(r.size);
    rt->SetAnchoredPosition(r.position);
}

void AddImage(GameObject* obj, const ImageRecipe& r) {
    auto* image = obj->AddComponent<Image>();
    // Without a sprite the image keeps the one it was created with and only takes the colour.
    if (r.sprite) image->SetSprite(RecipeSprites::SpriteFor(r.sprite));
    image->SetColor(r.color);
    switch (r.type) {
    case ImageRecipe::Type::Sliced: image->SetType(ImageType::Sliced); break;
    case ImageRecipe::Type::Filled:
        image->SetType(ImageType::Filled);
        // Filled images fill horizontally here; the recipe's fill amount is set further down,
        // whatever the type.
        image->SetFillMethod(FillMethod::Horizontal);
        break;
    case ImageRecipe::Type::Simple: break;
    }
    image->SetFillAmount(r.fill);
    image->SetPreserveAspect(r.preserveAspect);
    image->SetRaycastTarget(r.raycast);
}

// Interface parts that refer to the children, once those are built.
void AddScroll(GameObject* obj, const ScrollRecipe& r) {
    auto* scroll = obj->AddComponent<ScrollRect>();
    scroll->horizontal = r.horizontal;
    scroll->vertical = r.vertical;
    scroll->movementType = r.elastic ? ScrollRect::MovementType::Elastic : ScrollRect::MovementType::Clamped;
    Transform* tr = obj->transform();
    // The content is given as a child index, which is why the children must exist by now. A
    // negative index or one past the last child leaves the content unset.
    if (r.content >= 0 && r.content < tr->childCount())
        scroll->SetContent(dynamic_cast<RectTransform*>(tr->GetChild(r.content)));
}

// A child by its path of names ("Area/Handle"), or null.
RectTransform* ChildRect(Transform* t, const std::string& path) {
    // For "Area/Handle" the first pass finds the slash at 4, looks up "Area" and moves start to 5;
    // the second finds no slash, looks up "Handle" and stops. A missing step makes t null, which
    // ends the loop and gives null. An empty path gives null too, not the object itself.
    size_t start = 0;
    while (t && !path.empty()) {
        const size_t slash = path.find('/', start);
        t = t->Find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return path.empty() ? nullptr : dynamic_cast<RectTransform*>(t);
}

// The range, handle and fill go in before the value, so the value is set on a slider that already
// has them. A part whose path finds nothing is left unset.
void AddSlider(GameObject* obj, const SliderRecipe& r) {
    auto* slider = obj->AddComponent<Slider>();
    slider->SetMinValue(r.min);
    slider->SetMaxValue(r.max);
    if (RectTransform* handle = ChildRect(obj->transform(), r.handle)) slider->SetHandleRect(handle);
    if (RectTransform* fill = ChildRect(obj->transform(), r.fill)) slider->SetFillRect(fill);
    slider->SetValueWithoutNotify(r.value);
}

} // namespace

// Makes a new tree on every call and caches nothing; calls itself for each child with this
// object's transform as parent. The casts to RectTransform below rely on IsUi() being true for a
// template with a rect or with text in Ui space.
GameObject* Prefabs::Build(const ObjectTemplate& t, Transform* parent) {
    const bool uiText = t.text && t.text->space == TextRecipe::Space::Ui;
    GameObject* obj = t.IsUi() ? GameObject::Create(t.name, std::make_unique<RectTransform>(), parent)
                               : GameObject::Create(t.name, parent);
    obj->SetLayer(t.layer);
    Transform* tr = obj->transform();
    if (t.rect)
        ApplyRect(static_cast<RectTransform*>(tr), *t.rect);
    else
        tr->SetLocalPosition(t.position);
    tr->SetLocalEulerZ(t.rotation);
    tr->SetLocalScale(t.scale);
    if (t.image) AddImage(obj, *t.image);
    if (t.renderer) {
        auto* r = obj->AddComponent<SpriteRenderer>();
        r->SetSprite(RecipeSprites::SpriteFor(t.renderer->sprite));
        r->SetColor(t.renderer->color);
        r->SetDrawMode(DrawModeOf(t.renderer->drawMode));
        // The size is passed on only for sliced and tiled sprites; a simple one is left without
        // it.
        if (t.renderer->drawMode != SpriteRendererRecipe::DrawMode::Simple) r->SetSize(t.renderer->size);
        r->SetSortingOrder(t.renderer->sortingOrder);
    }
    if (t.collider) AddCollider(obj, *t.collider);
    if (uiText) {
        // Interface text without a rect of its own takes its box from the text recipe's size.
        if (!t.rect) static_cast<RectTransform*>(tr)->SetSizeDelta(t.text->size);
        AddUiText(obj, *t.text);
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
    if (t.group) {
        // Interface text has already brought a canvas group, so that one is reused and a second is
        // not added.
        auto* group = obj->GetComponent<CanvasGroup>() ? obj->GetComponent<CanvasGroup>() : obj->AddComponent<CanvasGroup>();
        group->SetAlpha(t.group->alpha);
        group->SetBlocksRaycasts(t.group->blocksRaycasts);
    }
    if (t.button) {
        auto* button = obj->AddComponent<Button>();
        button->action = t.button->action;
        button->pressedScale = t.button->pressedScale;
        // Finds the image added earlier in this call, so the image step has to stay ahead of this
        // one. A button without an image gets no target graphic.
        if (auto* image = obj->GetComponent<Image>()) button->SetTargetGraphic(image);
    }
    if (t.mask) obj->AddComponent<RectMask2D>();
    if (t.layout) {
        HorizontalOrVerticalLayoutGroup* line = nullptr;
        if (t.layout->vertical)
            line = obj->AddComponent<VerticalLayoutGroup>();
        else
            line = obj->AddComponent<HorizontalLayoutGroup>();
        line->spacing = t.layout->spacing;
        line->childAlignment = AnchorOf(t.layout->align);
        line->childForceExpandWidth = line->childForceExpandHeight = false;
    }
    // The children come before the scroll view and slider, which look theirs up by index and by
    // path.
    for (const ObjectTemplate& child : t.children) Build(child, tr);
    if (t.scroll) AddScroll(obj, *t.scroll);
    if (t.slider) AddSlider(obj, *t.slider);
    // The template's own flag goes on last, when the components and the whole subtree are in
    // place.
    obj->SetActive(t.active);
    return obj;
}

// Returns the shared prefab itself, not a copy, so a change made to it reaches whoever asks for
// the same template later. An entry whose object is gone counts as missing and is built again.
GameObject* Prefabs::Get(const std::shared_ptr<const ObjectTemplate>& tmpl) {
    if (!tmpl) return nullptr;
    State& s = Cache();
    if (auto it = s.prefabs.find(tmpl.get()); it != s.prefabs.end() && it->second.prefab)
        return it->second.prefab.Get();
    if (!s.holder) {
        GameObject* holder = GameObject::Create("Prefabs");
        // Switched off before anything is built beneath it, so no prefab is ever active in the
        // scene while it sits here.
        holder->SetActive(false);
        DontDestroyOnLoad(holder);
        s.holder = Ref<GameObject>(holder);
        s.objects = 1;
    }
    GameObject* prefab = Build(*tmpl, s.holder->transform());
    // With the holder counted as 1, a first template of three objects brings the total to 4.
    s.objects += tmpl->CountObjects();
    s.prefabs[tmpl.get()] = Entry{tmpl, Ref<GameObject>(prefab)};
    return prefab;
}

size_t Prefabs::ObjectCount() { return Cache().objects; }

} // namespace engine
