#pragma once
// Textures of recipe sprites, drawn by code once per recipe and size and kept. A sprite drawn
// larger than its pixels gets a sharper copy made at twice or four times its size.
#include <map>
#include <string>

#include <SDL.h>

#include "engine/art/Pixmap.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/Painter.h"

namespace engine {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The sprite's whole picture at about `screenScale` target pixels per sprite pixel. A sprite
    // whose recipe is unknown shows as a plain white box (tinted by its colour).
    TextureRegion Get(const Sprite& sprite, float screenScale);
    // One white pixel: solid colours and images without a sprite.
    TextureRegion White();
    // A soft round spot: particles.
    TextureRegion Dot();
    size_t count() const { return textures_.size(); }

    // A texture of these pixels (the caller owns it); null (logged) on failure.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const Pixmap& pixels);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    TextureRegion Region(const Entry& e) const;

    SDL_Renderer* renderer_;
    std::map<std::string, Entry> textures_;
};

} // namespace engine
