/*
 * Turns the interface keys of an object's JSON into parts of an ObjectTemplate. ReadUiParts takes
 * the keys in turn, wraps each object value in its own JsonRead that shares the caller's problem
 * list, fills a local recipe and stores it in the template. Faults do not stop the reading, so one
 * pass can report several. A part with a faulty value is still stored, so the problem list decides
 * whether the template is fit for use. Sprites are left to the readSprite callback.
 */
#include "engine/recipes/UiRecipes.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The accepted spellings, compared exactly, so upper case does not match. Layouts check their
// align against this list.
constexpr std::array<std::string_view, 9> ALIGNMENTS = {"upper-left",  "upper-center",  "upper-right",
                                                        "middle-left", "middle-center", "middle-right",
                                                        "lower-left",  "lower-center",  "lower-right"};

RectRecipe ReadRect(const JsonRead& r) {
    r.OnlyKeys({"anchor", "anchorMin", "anchorMax", "pivot", "position", "size"});
    RectRecipe rect;
    // "anchor" puts both corners on one point and has to be read before the two separate keys,
    // which fall back on it: anchor [0, 1] with anchorMax [1, 1] gives a minimum of (0, 1) and a
    // maximum of (1, 1).
    if (r.Has("anchor")) rect.anchorMin = rect.anchorMax = r.Vec2("anchor", rect.anchorMin);
    rect.anchorMin = r.Vec2("anchorMin", rect.anchorMin);
    rect.anchorMax = r.Vec2("anchorMax", rect.anchorMax);
    rect.pivot = r.Vec2("pivot", rect.pivot);
    rect.position = r.Vec2("position", rect.position);
    rect.size = r.Vec2("size", rect.size);
    return rect;
}

ImageRecipe ReadImage(const JsonRead& r, const SpriteReader& readSprite) {
    r.OnlyKeys({"sprite", "color", "type", "fill", "preserveAspect", "raycast"});
    ImageRecipe image;
    if (const auto* sprite = r.Find("sprite")) image.sprite = readSprite(*sprite, r.Where("sprite"), r.problems());
    image.color = r.Colour("color", image.color);
    // A missing type and an unknown one both leave the recipe's default type in place; only the
    // unknown one is reported.
    const std::string type = r.String("type", "simple");
    if (type == "sliced")
        image.type = ImageRecipe::Type::Sliced;
    else if (type == "filled")
        image.type = ImageRecipe::Type::Filled;
    else if (type != "simple")
        r.Problem("unknown image type \"" + type + "\"");
    image.fill = r.Float("fill", image.fill);
    image.preserveAspect = r.Bool("preserveAspect", image.preserveAspect);
    image.raycast = r.Bool("raycast", image.raycast);
    // The sprite is tested before its border because it may be null. A sliced image without a
    // sprite therefore passes this check.
    if (image.type == ImageRecipe::Type::Sliced && image.sprite && image.sprite->border.IsZero())
        r.Problem("a sliced image needs a sprite with a border");
    if (image.fill < 0.0f || image.fill > 1.0f) r.Problem("fill must be 0 to 1");
    return image;
}

} // namespace

bool IsTextAlignment(const std::string& text) {
    for (std::string_view a : ALIGNMENTS)
        if (a == text) return true;
    return false;
}

void ReadUiParts(const JsonRead& r, ObjectTemplate& t, const SpriteReader& readSprite) {
    // A part whose key is absent, or whose value is not an object, stays as the template already
    // had it. The same holds for the other object parts below.
    if (const auto* rect = r.Find("rect")) {
        JsonRead rr(*rect, r.Where("rect"), r.problems());
        if (rr.IsObject()) t.rect = ReadRect(rr);
    }
    if (const auto* image = r.Find("image")) {
        JsonRead ri(*image, r.Where("image"), r.problems());
        if (ri.IsObject()) t.image = ReadImage(ri, readSprite);
    }
    if (const auto* button = r.Find("button")) {
        JsonRead rb(*button, r.Where("button"), r.problems());
        if (rb.IsObject()) {
            rb.OnlyKeys({"action", "pressedScale"});
            ButtonRecipe b;
            b.action = rb.String("action", b.action);
            b.pressedScale = rb.Float("pressedScale", b.pressedScale);
            // The negated comparison also refuses NaN, which a test for <= 0 would let through.
            if (!(b.pressedScale > 0.0f)) rb.Problem("pressedScale must be above 0");
            t.button = b;
        }
    }
    if (const auto* group = r.Find("group")) {
        JsonRead rg(*group, r.Where("group"), r.problems());
        if (rg.IsObject()) {
            rg.OnlyKeys({"alpha", "blocksRaycasts"});
            GroupRecipe g;
            g.alpha = rg.Float("alpha", g.alpha);
            g.blocksRaycasts = rg.Bool("blocksRaycasts", g.blocksRaycasts);
            t.group = g;
        }
    }
    if (const auto* scroll = r.Find("scroll")) {
        JsonRead rs(*scroll, r.Where("scroll"), r.problems());
        if (rs.IsObject()) {
            rs.OnlyKeys({"horizontal", "vertical", "content", "elastic"});
            ScrollRecipe s;
            s.horizontal = rs.Bool("horizontal", s.horizontal);
            s.vertical = rs.Bool("vertical", s.vertical);
            s.content = rs.Int("content", s.content);
            s.elastic = rs.Bool("elastic", s.elastic);
            t.scroll = s;
        }
    }
    if (const auto* layout = r.Find("layout")) {
        JsonRead rl(*layout, r.Where("layout"), r.problems());
        if (rl.IsObject()) {
            rl.OnlyKeys({"kind", "spacing", "align"});
            LineLayoutRecipe l;
            // Only "column" changes the recipe; "row" is the default and an unknown kind is
            // reported but still stored as the recipe's default direction.
            const std::string kind = rl.String("kind", "row");
            if (kind == "column")
                l.vertical = true;
            else if (kind != "row")
                rl.Problem("unknown layout kind \"" + kind + "\"");
            l.spacing = rl.Float("spacing", l.spacing);
            l.align = rl.String("align", l.align);
            if (!IsTextAlignment(l.align)) rl.Problem("unknown align \"" + l.align + "\"");
            t.layout = l;
        }
    }
    if (const auto* slider = r.Find("slider")) {
        JsonRead rs(*slider, r.Where("slider"), r.problems());
        if (rs.IsObject()) {
            rs.OnlyKeys({"min", "max", "value", "handle", "fill"});
            SliderRecipe s;
            s.min = rs.Float("min", s.min);
            s.max = rs.Float("max", s.max);
            s.value = rs.Float("value", s.value);
            s.handle = rs.String("handle", s.handle);
            s.fill = rs.String("fill", s.fill);
            // Equal ends are refused as well, so the slider's range has a length above zero: min 1
            // with max 1 is a fault.
            if (!(s.max > s.min)) rs.Problem("max must be above min");
            t.slider = s;
        }
    }
    // The mask is a plain flag rather than an object, and falls back on the value the template
    // already holds.
    t.mask = r.Bool("mask", t.mask);
}

} // namespace engine
