/*
 * Turns JSON records into shared, read-only sprite recipes and object templates, from inline
 * values or asset paths. A path goes through SpriteAt or TemplateAt, which look in the library's
 * maps first and otherwise load, read and keep the record; an inline value is read directly and
 * not kept. ReadTemplate does the main work, calling the readers of the parts and then itself for
 * the children. Faults go into one problem list passed down through the calls: a part reader may
 * return a value and still have added problems, so ReadTemplate compares the list's length at
 * start and end to decide whether the template stands.
 */
#include "engine/recipes/RecipeLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/recipes/UiRecipes.h"

namespace engine {
namespace {

// The root is depth 0, so a child 16 levels below it is still read and one at 17 is refused. This
// also bounds the recursion of ReadTemplate.
constexpr int MAX_DEPTH = 16; // templates nest a few levels; deeper means a malformed record

// Gives a record its default name: "Sprites/Ball" yields "Ball", and a path without a slash is
// returned whole.
std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Matches the exact lower-case words. An unknown word gives nullopt rather than a default, so the
// caller can report the word as it was written.
std::optional<SpriteRendererRecipe::DrawMode> DrawModeFrom(const std::string& text) {
    if (text == "simple") return SpriteRendererRecipe::DrawMode::Simple;
    if (text == "sliced") return SpriteRendererRecipe::DrawMode::Sliced;
    if (text == "tiled") return SpriteRendererRecipe::DrawMode::Tiled;
    return std::nullopt;
}

std::optional<ColliderRecipe::Shape> ColliderShapeFrom(const std::string& text) {
    if (text == "box") return ColliderRecipe::Shape::Box;
    if (text == "circle") return ColliderRecipe::Shape::Circle;
    if (text == "polygon") return ColliderRecipe::Shape::Polygon;
    return std::nullopt;
}

// Takes the cross product of the two edges meeting at each corner, wrapping round at the end of
// the list, and wants every one positive, a left turn. For (0,0), (1,0), (1,1) the first is 1*1 -
// 0*0 = 1; listed the other way round, the signs flip. Repeated neighbours or three points in a
// straight line give 0 and are refused.
bool IsConvexCounterClockwise(const std::vector<Vector2>& p) {
    if (p.size() < 3) return false;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // The negated form refuses NaN as well, which "cross <= 0" would let through.
        if (!(cross > 0.0f)) return false;
    }
    return true;
}

// Reads on after a fault and returns the collider even then, so one pass gathers its problems. A
// caller must look at the problem list, not only at the result.
std::optional<ColliderRecipe> ReadCollider(const nlohmann::json& value, const std::string& where, Problems& problems) {
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"shape", "size", "offset", "radius", "points", "isTrigger"});
    ColliderRecipe c;
    std::string shape = r.String("shape", "box");
    // An unknown shape leaves Box in place, so the box size check below still runs.
    if (auto s = ColliderShapeFrom(shape))
        c.shape = *s;
    else
        r.Problem("unknown collider shape \"" + shape + "\"");
    c.size = r.Vec2("size", c.size);
    c.offset = r.Vec2("offset", c.offset);
    c.radius = r.Float("radius", c.radius);
    c.isTrigger = r.Bool("isTrigger", c.isTrigger);
    if (const auto* pts = r.Find("points")) {
        bool ok = pts->is_array();
        // Stops at the first bad point and keeps those before it. A polygon given as [[0,0],
        // [1,0], "x"] thus reports the bad list and then, with two points left, fails the polygon
        // check too.
        for (size_t i = 0; ok && i < pts->size(); ++i) {
            auto point = Vec2Of((*pts)[i]);
            ok = point.has_value();
            if (ok) c.points.push_back(*point);
        }
        if (!ok) r.Problem("points is not a list of [x, y]");
    }
    // Only the fields that the chosen shape uses are checked. A box or circle passes with nothing
    // else given, thanks to the default size of 1 by 1 and radius of 0.5, but a polygon has no
    // default points and must list them.
    if (c.shape == ColliderRecipe::Shape::Box && !(c.size.x > 0.0f && c.size.y > 0.0f))
        r.Problem("a box needs a positive size");
    if (c.shape == ColliderRecipe::Shape::Circle && !(c.radius > 0.0f)) r.Problem("a circle needs a positive radius");
    if (c.shape == ColliderRecipe::Shape::Polygon && !IsConvexCounterClockwise(c.points))
        r.Problem("a polygon needs at least 3 convex points in counter-clockwise order");
    return c;
}

std::optional<TextRecipe> ReadText(const nlohmann::json& value, const std::string& where, Problems& problems) {
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"space", "fontSize", "color", "size", "font", "text", "align", "bestFit", "outline", "outlineWidth"});
    TextRecipe t;
    std::string space = r.String("space", "ui");
    if (space == "world")
        t.space = TextRecipe::Space::World;
    else if (space != "ui")
        r.Problem("unknown text space \"" + space + "\"");
    t.fontSize = r.Int("fontSize", t.fontSize);
    t.color = r.Colour("color", t.color);
    t.size = r.Vec2("size", t.size);
    t.font = r.String("font", t.font);
    t.text = r.String("text", t.text);
    t.align = r.String("align", t.align);
    if (!IsTextAlignment(t.align)) r.Problem("unknown align \"" + t.align + "\"");
    // The range check sits inside this branch because limits left at 0 by an absent key are valid.
    // The casts drop fractions, so [10.9, 40] gives 10 and 40.
    if (r.Has("bestFit")) {
        const Vector2 fit = r.Vec2("bestFit", {});
        t.bestFitMin = static_cast<int>(fit.x);
        t.bestFitMax = static_cast<int>(fit.y);
        if (t.bestFitMin < 1 || t.bestFitMax < t.bestFitMin) r.Problem("bestFit needs [min, max], 1 <= min <= max");
    }
    t.outline = r.Colour("outline", t.outline);
    t.outlineWidth = r.Float("outlineWidth", t.outlineWidth);
    if (t.outlineWidth < 0.0f || t.outlineWidth > 16.0f) r.Problem("outlineWidth must be 0 to 16");
    if (t.fontSize < 1 || t.fontSize > 512) r.Problem("fontSize must be 1 to 512");
    if (t.font.empty()) r.Problem("font is empty");
    return t;
}

std::optional<ParticlesRecipe::StopAction> StopActionFrom(const std::string& text) {
    if (text == "none") return ParticlesRecipe::StopAction::None;
    if (text == "disable") return ParticlesRecipe::StopAction::Disable;
    if (text == "destroy") return ParticlesRecipe::StopAction::Destroy;
    if (text == "callback") return ParticlesRecipe::StopAction::Callback;
    return std::nullopt;
}

// Loads a record named by path, its problems told from where it was named.
template <class Load>
auto Referenced(const std::string& where, Problems& problems, Load load) {
    // Only the problems added by this load get the prefix, since the list may already hold others.
    // With `where` "A", a missing "Sprites/Ball" ends up as "A: Sprites/Ball: no sprite recipe
    // there".
    const size_t before = problems.size();
    auto loaded = load();
    for (size_t i = before; i < problems.size(); ++i) problems[i] = where + ": " + problems[i];
    return loaded;
}

// A burst is {"time": seconds into the cycle, "count": particles}.
std::optional<ParticlesRecipe::Burst> ReadBurst(const nlohmann::json& value, const std::string& where,
                                                Problems& problems) {
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"time", "count"});
    ParticlesRecipe::Burst b;
    b.time = r.Float("time", b.time);
    // A missing count adds a problem and reads as 0, which the sign check below accepts, so the
    // fault is told once.
    b.count = r.Int("count", b.count, Need::Required);
    if (b.time < 0.0f) r.Problem("time must not be negative");
    if (b.count < 0) r.Problem("count must not be negative");
    return b;
}

} // namespace

// A recipe read earlier is handed out again as the same object, hence the const. Failures are not
// kept: a later request for the path loads it again and adds its problems again, so each record
// that names it is told.
std::shared_ptr<const SpriteRecipe> RecipeLibrary::SpriteAt(const std::string& path, Problems& problems) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    auto json = Assets::LoadJson(path);
    if (!json) {
        problems.push_back(path + ": no sprite recipe there");
        return nullptr;
    }
    auto recipe = ReadSpriteRecipe(*json, path, problems);
    if (!recipe) return nullptr;
    // ReadSpriteRecipe falls back to `where`, here the full path, so the name is shortened only
    // when the record has none of its own. This has to happen before the recipe moves into its
    // const shared copy.
    if (!json->contains("name")) recipe->name = LastPart(path);
    auto shared = std::make_shared<const SpriteRecipe>(std::move(*recipe));
    sprites_.emplace(path, shared);
    return shared;
}

std::shared_ptr<const SpriteRecipe> RecipeLibrary::Sprite(const nlohmann::json& value, const std::string& where,
                                                          Problems& problems) {
    // A string is taken as a path and goes through the cache; anything else is read as an inline
    // recipe, and each call then makes a copy of its own.
    if (value.is_string())
        return Referenced(where, problems, [&] { return SpriteAt(value.get<std::string>(), problems); });
    auto recipe = ReadSpriteRecipe(value, where, problems);
    return recipe ? std::make_shared<const SpriteRecipe>(std::move(*recipe)) : nullptr;
}

std::shared_ptr<const ObjectTemplate> RecipeLibrary::TemplateAt(const std::string& path, Problems& problems) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto json = Assets::LoadJson(path);
    if (!json) {
        problems.push_back(path + ": no object template there");
        return nullptr;
    }
    auto tmpl = ReadTemplate(*json, path, problems, 0);
    if (!tmpl) return nullptr;
    // A template without a name reads as empty, unlike a sprite recipe, and takes the last part of
    // its path here. An explicit empty name stays empty, because the test is for the key.
    if (!json->contains("name")) tmpl->name = LastPart(path);
    auto shared = std::make_shared<const ObjectTemplate>(std::move(*tmpl));
    templates_.emplace(path, shared);
    return shared;
}

std::shared_ptr<const ObjectTemplate> RecipeLibrary::Template(const nlohmann::json& value, const std::string& where,
                                                              Problems& problems) {
    if (value.is_string())
        return Referenced(where, problems, [&] { return TemplateAt(value.get<std::string>(), problems); });
    auto tmpl = ReadTemplate(value, where, problems, 0);
    return tmpl ? std::make_shared<const ObjectTemplate>(std::move(*tmpl)) : nullptr;
}

std::optional<ParticlesRecipe> RecipeLibrary::ReadParticles(const nlohmann::json& value, const std::string& where,
                                                            Problems& problems) {
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"duration", "loop", "lifetime", "speed", "size", "color", "maxParticles", "playOnAwake",
                "simulationSpeed", "unscaledTime", "rate", "bursts", "sprite", "sortingOrder", "stopAction"});
    ParticlesRecipe p;
    p.duration = r.Float("duration", p.duration);
    p.loop = r.Bool("loop", p.loop);
    p.lifetime = r.Float("lifetime", p.lifetime);
    p.speed = r.Float("speed", p.speed);
    // A list sets the axes one by one, with z staying 1 when left out: [2, 3] gives {2, 3, 1} and
    // sets size3D. A single number such as 0.5 fills all three axes and leaves size3D false.
    if (const auto* size = r.Find("size")) {
        if (size->is_array()) {
            p.size = r.Vec3("size", p.size);
            p.size3D = true;
        } else {
            const float s = r.Float("size", 1.0f);
            p.size = {s, s, s};
        }
    }
    p.color = r.Colour("color", p.color);
    p.maxParticles = r.Int("maxParticles", p.maxParticles);
    p.playOnAwake = r.Bool("playOnAwake", p.playOnAwake);
    p.simulationSpeed = r.Float("simulationSpeed", p.simulationSpeed);
    p.unscaledTime = r.Bool("unscaledTime", p.unscaledTime);
    p.rate = r.Float("rate", p.rate);
    // A faulty burst does not stop the ones after it, and its index goes into the problem text.
    // One with a bad field is still added, so its time is also held against the cycle below.
    if (const auto* bursts = r.Find("bursts")) {
        if (!bursts->is_array())
            r.Problem("bursts is not a list");
        else
            for (size_t i = 0; i < bursts->size(); ++i)
                if (auto b = ReadBurst((*bursts)[i], r.Where("bursts[" + std::to_string(i) + "]"), problems))
                    p.bursts.push_back(*b);
    }
    if (const auto* sprite = r.Find("sprite")) p.sprite = Sprite(*sprite, r.Where("sprite"), problems);
    p.sortingOrder = r.Int("sortingOrder", p.sortingOrder);
    std::string stop = r.String("stopAction", "none");
    if (auto a = StopActionFrom(stop))
        p.stopAction = *a;
    else
        r.Problem("unknown stopAction \"" + stop + "\"");

    // The range checks wait until every field is read and run on fallback values too. A rate of 0
    // is accepted, so an effect may emit by bursts alone.
    if (!(p.duration > 0.0f)) r.Problem("duration must be above 0");
    if (!(p.lifetime > 0.0f)) r.Problem("lifetime must be above 0");
    if (p.speed < 0.0f) r.Problem("speed must not be negative");
    if (p.size.x < 0.0f || p.size.y < 0.0f || p.size.z < 0.0f) r.Problem("size must not be negative");
    if (p.maxParticles < 0 || p.maxParticles > 100000) r.Problem("maxParticles must be 0 to 100000");
    if (!(p.simulationSpeed > 0.0f)) r.Problem("simulationSpeed must be above 0");
    if (p.rate < 0.0f) r.Problem("rate must not be negative");
    // A burst may fall exactly on the end of the cycle: with a duration of 5, time 5 passes and
    // 5.1 does not.
    for (const auto& b : p.bursts)
        if (b.time > p.duration) r.Problem("a burst comes after the end of the cycle");
    return p;
}

std::optional<ObjectTemplate> RecipeLibrary::ReadTemplate(const nlohmann::json& value, const std::string& where,
                                                          Problems& problems, int depth) {
    // The list may already hold problems of other records, so success is judged by its growth from
    // here on, not by its being empty. The count must be taken before anything is read.
    const size_t before = problems.size();
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    if (depth > MAX_DEPTH) {
        r.Problem("templates nest deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return std::nullopt;
    }
    // A new template key must be added to this list, even when another function reads it, or
    // records that use it are reported and refused.
    r.OnlyKeys(
        {"name", "active", "layer", "position", "rotation", "scale", "renderer", "collider", "text", "particles",
         "rect", "image", "button", "group", "scroll", "layout", "slider", "mask", "children"});
    ObjectTemplate t;
    t.name = r.String("name", "");
    t.active = r.Bool("active", t.active);
    t.layer = r.Int("layer", t.layer);
    t.position = r.Vec3("position", t.position);
    t.rotation = r.Float("rotation", t.rotation);
    t.scale = r.Vec3("scale", t.scale);
    if (t.layer < 0 || t.layer > 31) r.Problem("layer must be 0 to 31");

    if (const auto* rend = r.Find("renderer")) {
        JsonRead rr(*rend, r.Where("renderer"), problems);
        if (rr.IsObject()) {
            rr.OnlyKeys({"sprite", "color", "drawMode", "size", "sortingOrder"});
            SpriteRendererRecipe sr;
            // A renderer must name a sprite, while a particle effect may go without one. If the
            // sprite fails to load, the rest of the renderer is still read and checked.
            if (const auto* sprite = rr.Find("sprite"))
                sr.sprite = Sprite(*sprite, rr.Where("sprite"), problems);
            else
                rr.Problem("has no sprite");
            sr.color = rr.Colour("color", sr.color);
            std::string mode = rr.String("drawMode", "simple");
            if (auto m = DrawModeFrom(mode))
                sr.drawMode = *m;
            else
                rr.Problem("unknown drawMode \"" + mode + "\"");
            sr.size = rr.Vec2("size", sr.size);
            sr.sortingOrder = rr.Int("sortingOrder", sr.sortingOrder);
            // A size of [2, 0] is accepted for simple drawing, which ignores it, and refused for
            // sliced or tiled.
            if (sr.drawMode != SpriteRendererRecipe::DrawMode::Simple && !(sr.size.x > 0.0f && sr.size.y > 0.0f))
                rr.Problem("a sliced or tiled renderer needs a positive size");
            t.renderer = std::move(sr);
        }
    }
    if (const auto* col = r.Find("collider")) t.collider = ReadCollider(*col, r.Where("collider"), problems);
    if (const auto* text = r.Find("text")) t.text = ReadText(*text, r.Where("text"), problems);
    if (const auto* particles = r.Find("particles"))
        t.particles = ReadParticles(*particles, r.Where("particles"), problems);
    // Passing Sprite as a callback lets the interface parts resolve sprite paths through this
    // library's cache without knowing the class.
    ReadUiParts(r, t, [this](const nlohmann::json& v, const std::string& w, Problems& p) { return Sprite(v, w, p); });
    // Children go to ReadTemplate itself, not through Template, so a child cannot be given as an
    // asset path and records cannot include each other in a loop. A refused child is left out
    // while its siblings are still read.
    if (const auto* children = r.Find("children")) {
        if (!children->is_array())
            r.Problem("children is not a list");
        else
            for (size_t i = 0; i < children->size(); ++i)
                if (auto child = ReadTemplate((*children)[i], r.Where("children[" + std::to_string(i) + "]"), problems,
                                              depth + 1))
                    t.children.push_back(std::move(*child));
    }
    // A problem in any part or child refuses the whole template, since they all add to the same
    // list. Callers therefore never get a partly read tree, and TemplateAt never keeps one.
    if (problems.size() != before) return std::nullopt;
    return t;
}

} // namespace engine
