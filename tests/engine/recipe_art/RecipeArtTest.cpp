/*
 * Checks that, with RecipeArt installed, a sprite made from a sprite recipe can be found in
 * SpriteArt as a shape recipe with the same settings.
 */
#include <gtest/gtest.h>

#include "engine/art/SpriteArt.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/recipe_art/RecipeArt.h"

using namespace engine;

TEST(RecipeArtTest, SpritesMadeFromRecordsFindTheirRecipeForDrawing) {
    // The reset comes before Install, so that the lookup below does not meet entries left by an
    // earlier test.
    SpriteArt::Reset();
    RecipeArt::Install();
    auto recipe = std::make_shared<SpriteRecipe>();
    recipe->name = "Deflector";
    recipe->shape = SpriteRecipe::Shape::Triangle;
    recipe->corner = SpriteRecipe::Corner::TopRight;
    recipe->width = 80;
    recipe->outlineWidth = 6;
    recipe->fill = Color(0.5f, 0.25f, 1.0f, 1.0f);
    recipe->border = {1, 2, 3, 4};
    SpritePtr sprite = RecipeSprites::SpriteFor(recipe);
    ASSERT_TRUE(sprite);

    // The sprite's recipe key is the only link between the two sides.
    std::shared_ptr<const ShapeRecipe> shape = SpriteArt::Find(sprite->recipe());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->shape, ShapeRecipe::Shape::Triangle);
    EXPECT_EQ(shape->corner, ShapeRecipe::Corner::TopRight);
    EXPECT_EQ(shape->width, 80);
    EXPECT_EQ(shape->outlineWidth, 6);
    EXPECT_EQ(shape->fill, recipe->fill);
    // The border's fourth number is its top edge, so a mix-up of the order would show here.
    EXPECT_EQ(shape->border.top, 4);
    SpriteArt::Reset();
}
