#include "engine/recipe_art/RecipeArt.h"

#include "engine/art/SpriteArt.h"
#include "engine/prefabs/RecipeSprites.h"

namespace engine {
namespace {

ShapeRecipe::Shape ShapeOf(SpriteRecipe::Shape s) {
    switch (s) {
    case SpriteRecipe::Shape::RoundedBox: return ShapeRecipe::Shape::RoundedBox;
    case SpriteRecipe::Shape::Circle: return ShapeRecipe::Shape::Circle;
    case SpriteRecipe::Shape::Triangle: return ShapeRecipe::Shape::Triangle;
    case SpriteRecipe::Shape::Diamond: return ShapeRecipe::Shape::Diamond;
    case SpriteRecipe::Shape::Ring: return ShapeRecipe::Shape::Ring;
    case SpriteRecipe::Shape::Star: return ShapeRecipe::Shape::Star;
    }
    return ShapeRecipe::Shape::RoundedBox;
}

ShapeRecipe::Corner CornerOf(SpriteRecipe::Corner c) {
    switch (c) {
    case SpriteRecipe::Corner::BottomLeft: return ShapeRecipe::Corner::BottomLeft;
    case SpriteRecipe::Corner::BottomRight: return ShapeRecipe::Corner::BottomRight;
    case SpriteRecipe::Corner::TopLeft: return ShapeRecipe::Corner::TopLeft;
    case SpriteRecipe::Corner::TopRight: return ShapeRecipe::Corner::TopRight;
    }
    return ShapeRecipe::Corner::BottomLeft;
}

} // namespace

ShapeRecipe RecipeArt::ToShape(const SpriteRecipe& r) {
    ShapeRecipe s;
    s.name = r.name;
    s.shape = ShapeOf(r.shape);
    s.width = r.width;
    s.height = r.height;
    s.pixelsPerUnit = r.pixelsPerUnit;
    s.fill = r.fill;
    s.outline = r.outline;
    s.outlineWidth = r.outlineWidth;
    s.cornerRadius = r.cornerRadius;
    s.corner = CornerOf(r.corner);
    s.thickness = r.thickness;
    s.points = r.points;
    s.innerRatio = r.innerRatio;
    s.border[0] = r.border.left;
    s.border[1] = r.border.bottom;
    s.border[2] = r.border.right;
    s.border[3] = r.border.top;
    s.pivot = r.pivot;
    return s;
}

int RecipeArt::Install() {
    return SpriteArt::AddResolver([](const std::string& key) -> std::optional<ShapeRecipe> {
        std::shared_ptr<const SpriteRecipe> recipe = RecipeSprites::RecipeFor(key);
        if (!recipe) return std::nullopt;
        return ToShape(*recipe);
    });
}

} // namespace engine
