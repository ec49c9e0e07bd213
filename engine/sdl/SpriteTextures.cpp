#include "engine/sdl/SpriteTextures.h"

#include "engine/art/Rasterizer.h"
#include "engine/art/SpriteArt.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Copies are made at whole powers of two so a sprite that grows slowly is not redrawn often.
int ScaleStep(float screenScale) {
    if (screenScale <= 1.25f) return 1;
    if (screenScale <= 2.5f) return 2;
    return 4;
}

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteTextures::Upload(SDL_Renderer* renderer, const Pixmap& pixels) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                       pixels.height);
    if (!t) {
        Debug::LogError(std::string("Texture of ") + std::to_string(pixels.width) + " x " +
                        std::to_string(pixels.height) + " could not be made: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Smooth when drawn at another size, in the software renderer too.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

TextureRegion SpriteTextures::Region(const Entry& e) const {
    return {e.texture, e.width, e.height,
            SDL_FRect{0.0f, 0.0f, static_cast<float>(e.width), static_cast<float>(e.height)}};
}

TextureRegion SpriteTextures::White() {
    auto it = textures_.find("\x01white");
    if (it == textures_.end()) {
        // Four pixels a side: the software renderer drops a one-pixel texture stretched over a
        // clipped area altogether.
        constexpr int SIDE = 4;
        Pixmap p(SIDE, SIDE);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) p.Set(x, y, {255, 255, 255, 255});
        it = textures_.emplace("\x01white", Entry{Upload(renderer_, p), SIDE, SIDE}).first;
    }
    return Region(it->second);
}

TextureRegion SpriteTextures::Dot() {
    auto it = textures_.find("\x01" "dot");
    if (it == textures_.end()) {
        ShapeRecipe spot;
        spot.shape = ShapeRecipe::Shape::Glow;
        spot.width = spot.height = 64;
        Pixmap p = RasterizeShape(spot);
        it = textures_.emplace("\x01" "dot", Entry{Upload(renderer_, p), p.width, p.height}).first;
    }
    return Region(it->second);
}

TextureRegion SpriteTextures::Get(const Sprite& sprite, float screenScale) {
    std::shared_ptr<const ShapeRecipe> recipe = SpriteArt::Find(sprite.recipe());
    if (!recipe) return White();
    const int step = ScaleStep(screenScale);
    const std::string key = sprite.recipe() + "@" + std::to_string(step);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        // Drawn at the sprite's own pixel size, which normally is the recipe's.
        ShapeRecipe sized = *recipe;
        sized.width = std::max(1, static_cast<int>(sprite.rect().width));
        sized.height = std::max(1, static_cast<int>(sprite.rect().height));
        Pixmap p = RasterizeShape(sized, static_cast<float>(step));
        it = textures_.emplace(key, Entry{Upload(renderer_, p), p.width, p.height}).first;
    }
    if (!it->second.texture) return White();
    return Region(it->second);
}

} // namespace engine
