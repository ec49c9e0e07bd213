#pragma once
// Textures of recipe sprites, drawn by code and kept. A sprite is drawn at the exact pixel size
// it shows at (a sliced one as one picture of its drawn size, its pieces composed), so copies of
// it are unscaled, the software renderer's fast path. Making pictures costs, so a size is made
// only once it is asked for on two frames running (a sprite that grows every frame, as a pulse
// does, is drawn scaled from a shared picture meanwhile), a frame makes only so many new pixels,
// and pictures unused for a while are freed.
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/art/Pixmap.h"
#include "engine/art/PixmapStretch.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/Painter.h"

namespace engine {

class SpriteTextures {
public:
    static constexpr long KEEP_FRAMES = 600;
    static constexpr long NEW_PIXELS_PER_FRAME = 1L << 18;

    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The sprite's whole picture made at exactly `width` x `height` pixels; until that size is
    // made, the shared picture nearest in scale (to be drawn scaled). A sprite whose recipe is
    // unknown shows as a plain white box (tinted by its colour).
    TextureRegion Exact(const Sprite& sprite, int width, int height);
    // Parts of the sprite (sources in its pixels, from the top left) composed into one picture of
    // `width` x `height`, the sprite drawn at `scale` pixels per sprite pixel; none until made.
    TextureRegion Composed(const Sprite& sprite, const std::vector<PixmapPart>& parts, int width, int height,
                           float scale);
    // The sprite's whole picture at about `screenScale` target pixels per sprite pixel, at whole
    // powers of two (shared by every size near it).
    TextureRegion Get(const Sprite& sprite, float screenScale);
    // One white pixel: solid colours and images without a sprite.
    TextureRegion White();
    // A soft round spot: particles.
    TextureRegion Dot();
    // Once per drawn frame: a new frame's allowance, and pictures long unused freed.
    void EndFrame();
    size_t count() const { return textures_.size(); }

    // A texture of these pixels (the caller owns it); null (logged) on failure.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const Pixmap& pixels);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
        bool kept = false; // never freed
    };
    TextureRegion Region(Entry& e);
    // Whether a picture of this key and size may be made now; remembers it was asked for.
    bool MayMake(const std::string& key, long pixels);
    Entry& Store(const std::string& key, const Pixmap& pixels, bool kept = false);

    // The last pictures handed out by sprite and size: most sprites on a board (balls, bricks)
    // share a few, so most lookups end here.
    struct Recent {
        int sprite = 0, width = 0, height = 0;
        Entry* entry = nullptr;
    };
    static constexpr size_t RECENT = 64;
    Recent& RecentSlot(int sprite, int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> textures_; // node-based: entries keep their address
    Recent recent_[RECENT];
    std::unordered_map<std::string, long> asked_; // sizes not made yet: the frame they were asked for
    long frame_ = 0;
    long madePixels_ = 0;
    std::string key_;
};

} // namespace engine
