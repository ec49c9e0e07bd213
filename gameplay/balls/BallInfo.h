#pragma once
// Ball skins: the catalogue the skin shop sells from and the current skin's templates.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/recipes/ObjectTemplate.h"
#include "engine/recipes/SpriteRecipe.h"

namespace Nalvo2 {

// The skill a skin fires at the start of a Level stage.
enum class SkillType : int { None = 0, Lightning = 1, Addball = 2, Undo = 3 };

struct BallInfo {
    std::string Name;
    float Size = 21.0f; // the ball scales by Size / 21
    int BallCount = 0;  // extra balls in Level mode
    int Price = 0;      // rubies
    std::shared_ptr<const engine::SpriteRecipe> Sprite;
    std::shared_ptr<const engine::SpriteRecipe> ImgShop;
    std::shared_ptr<const engine::SpriteRecipe> BgShop;
    std::shared_ptr<const engine::SpriteRecipe> BadgeShop; // none for a skin without a badge
    Nalvo2::SkillType SkillType = Nalvo2::SkillType::None;
    std::shared_ptr<const engine::ObjectTemplate> BallTemplate;
    std::shared_ptr<const engine::ObjectTemplate> BrickBreakFx;
    std::shared_ptr<const engine::ObjectTemplate> BallPreviewTemplate; // aim dot and popup ball
    int Star = 0;                                                      // tier
    engine::Color EffectShopColor = engine::Color::white();
    std::string Description;
};

// Catalogue index = position; index 0 is the skin every player starts with.
struct BallInfos {
    std::vector<Nalvo2::BallInfo> BallInfo;
};

struct BallsTemplateData {
    std::shared_ptr<const engine::ObjectTemplate> ballTemplate;
    std::shared_ptr<const engine::ObjectTemplate> ballPreviewTemplate;
    std::shared_ptr<const engine::SpriteRecipe> currentSprite;
};

} // namespace Nalvo2
