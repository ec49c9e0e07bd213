/*
 * Turns sprite recipes into SDL textures and keeps them in one map, keyed by recipe, sprite size
 * and drawn size or step. A request for an exact size looks in a small table of recent answers,
 * then in the map, then asks MayMake whether the picture may be made this frame. If refused, Exact
 * falls back to a shared picture from Get, while Composed returns an empty region for the caller
 * to handle. EndFrame must run once per frame, since the waiting, the pixel allowance and the
 * freeing all count in its frames.
 */
#include "engine/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/art/Rasterizer.h"
#include "engine/art/SpriteArt.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Shared pictures are made at whole powers of two so a sprite that grows slowly is not redrawn often.
int ScaleStep(float screenScale) {
    // A scale of 1.25 still uses step 1, stretched by a quarter; 1.3 takes step 2 and is drawn
    // smaller. Step 4 is the largest, so a scale of 8 stretches it to twice its size.
    if (screenScale <= 1.25f) return 1;
    if (screenScale <= 2.5f) return 2;
    return 4;
}

// The raw bytes have a fixed length, so numbers can follow one another in a key without
// separators. They may include zeros, which std::string keeps.
void AppendInt(std::string& key, int v) {
    char bytes[sizeof(int)];
    std::memcpy(bytes, &v, sizeof(v));
    key.append(bytes, sizeof(bytes));
}

// The recipe drawn at the sprite's own pixel size, which normally is the recipe's.
ShapeRecipe SizedFor(const ShapeRecipe& recipe, const Sprite& sprite) {
    ShapeRecipe sized = recipe;
    sized.width = std::max(1, static_cast<int>(sprite.rect().width));
    sized.height = std::max(1, static_cast<int>(sprite.rect().height));
    return sized;
}

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteTextures::~SpriteTextures() {
    // The renderer must still exist here, because SDL_DestroyRenderer frees its textures itself.
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteTextures::Upload(SDL_Renderer* renderer, const Pixmap& pixels) {
    // The format SDL's own blitters are written for, so copies of it take the fast paths.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                       pixels.height);
    if (!t) {
        Debug::LogError(std::string("Texture of ") + std::to_string(pixels.width) + " x " +
                        std::to_string(pixels.height) + " could not be made: " + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> converted(pixels.pixels.size());
    SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(), pixels.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), pixels.width * 4);
    SDL_UpdateTexture(t, nullptr, converted.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Smooth when drawn at another size, in the software renderer too.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

TextureRegion SpriteTextures::Region(Entry& e) {
    e.lastUsed = frame_;
    return {e.texture, e.width, e.height,
            SDL_FRect{0.0f, 0.0f, static_cast<float>(e.width), static_cast<float>(e.height)}};
}

SpriteTextures::Entry& SpriteTextures::Store(const std::string& key, const Pixmap& pixels, bool kept) {
    // A failed upload is stored too, with a null texture, so the next lookup finds it instead of
    // rasterizing again. Callers look the key up first, as replacing an entry would not destroy
    // its old texture.
    Entry e{Upload(renderer_, pixels), pixels.width, pixels.height, frame_, kept};
    asked_.erase(key);
    return textures_.insert_or_assign(key, e).first->second;
}

bool SpriteTextures::MayMake(const std::string& key, long pixels) {
    auto [it, first] = asked_.try_emplace(key, frame_);
    // A key first asked for on frame 10 is refused for the whole of that frame and can pass on
    // frame 11.
    if (first || it->second == frame_) return false; // asked for this frame only, so far
    // The first picture of a frame passes whatever its size: 600 x 600 is 360000 pixels, over the
    // allowance of 262144, and could otherwise never be made.
    if (madePixels_ > 0 && madePixels_ + pixels > NEW_PIXELS_PER_FRAME) return false;
    madePixels_ += pixels;
    return true;
}

TextureRegion SpriteTextures::White() {
    auto it = textures_.find("\x01white");
    if (it != textures_.end()) return Region(it->second);
    // Four pixels a side: the software renderer drops a one-pixel texture stretched over a
    // clipped area altogether.
    constexpr int SIDE = 4;
    Pixmap p(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) p.Set(x, y, {255, 255, 255, 255});
    return Region(Store("\x01white", p, true));
}

TextureRegion SpriteTextures::Dot() {
    // The literal is split because 'd' is a hex digit and would be read as part of the escape
    // before it.
    auto it = textures_.find("\x01" "dot");
    if (it != textures_.end()) return Region(it->second);
    ShapeRecipe spot;
    spot.shape = ShapeRecipe::Shape::Glow;
    spot.width = spot.height = 64;
    return Region(Store("\x01" "dot", RasterizeShape(spot), true));
}

TextureRegion SpriteTextures::Get(const Sprite& sprite, float screenScale) {
    std::shared_ptr<const ShapeRecipe> recipe = SpriteArt::Find(sprite.recipe());
    if (!recipe) return White();
    const int step = ScaleStep(screenScale);
    key_.assign(sprite.recipe());
    key_.push_back('@');
    AppendInt(key_, step);
    AppendInt(key_, static_cast<int>(sprite.rect().width));
    AppendInt(key_, static_cast<int>(sprite.rect().height));
    auto it = textures_.find(key_);
    // Made at once, without asking MayMake, since this is the picture shown while an exact size is
    // waiting.
    Entry& e = it != textures_.end() ? it->second : Store(key_, RasterizeShape(SizedFor(*recipe, sprite), step));
    return e.texture ? Region(e) : White();
}

SpriteTextures::Recent& SpriteTextures::RecentSlot(int sprite, int width, int height) {
    const auto h = static_cast<uint32_t>(sprite) * 2654435761u ^ static_cast<uint32_t>(width) * 40503u ^
                   static_cast<uint32_t>(height) * 2246822519u;
    return recent_[(h >> 7) % RECENT];
}

TextureRegion SpriteTextures::Exact(const Sprite& sprite, int width, int height) {
    Recent& recent = RecentSlot(sprite.GetInstanceID(), width, height);
    // Different sprites and sizes can hash to the same slot, so all three values are compared.
    // Only entries with a texture are put here, so none is checked for.
    if (recent.entry && recent.sprite == sprite.GetInstanceID() && recent.width == width && recent.height == height)
        return Region(*recent.entry);
    std::shared_ptr<const ShapeRecipe> recipe = SpriteArt::Find(sprite.recipe());
    const float w = std::max(sprite.rect().width, 1.0f), h = std::max(sprite.rect().height, 1.0f);
    // The smaller ratio lets the shape fit both ways: a 64 x 32 sprite shown at 128 x 96 gets
    // min(2, 3) = 2.
    const float scale = std::min(static_cast<float>(width) / w, static_cast<float>(height) / h);
    if (!recipe || width <= 0 || height <= 0 || width > ShapeRecipe::MAX_PIXELS || height > ShapeRecipe::MAX_PIXELS)
        return Get(sprite, scale);
    key_.assign(sprite.recipe());
    key_.push_back('=');
    AppendInt(key_, static_cast<int>(w));
    AppendInt(key_, static_cast<int>(h));
    AppendInt(key_, width);
    AppendInt(key_, height);
    Entry* e = nullptr;
    if (auto it = textures_.find(key_); it != textures_.end()) e = &it->second;
    else if (MayMake(key_, static_cast<long>(width) * height))
        e = &Store(key_, RasterizeShape(SizedFor(*recipe, sprite), scale, width, height));
    if (!e || !e->texture) return Get(sprite, scale); // a failed one is not tried again
    recent = {sprite.GetInstanceID(), width, height, e};
    return Region(*e);
}

TextureRegion SpriteTextures::Composed(const Sprite& sprite, const std::vector<PixmapPart>& parts, int width,
                                       int height, float scale) {
    std::shared_ptr<const ShapeRecipe> recipe = SpriteArt::Find(sprite.recipe());
    if (!recipe || width <= 0 || height <= 0 || width > ShapeRecipe::MAX_PIXELS || height > ShapeRecipe::MAX_PIXELS ||
        !(scale > 0.0f))
        return {};
    key_.assign(sprite.recipe());
    key_.push_back('#');
    AppendInt(key_, static_cast<int>(sprite.rect().width));
    AppendInt(key_, static_cast<int>(sprite.rect().height));
    AppendInt(key_, width);
    AppendInt(key_, height);
    for (const PixmapPart& p : parts) {
        // Sources are rounded to quarter pixels, so tiny float differences share a picture: 10.0
        // and 10.1 both give 40, 10.2 gives 41.
        for (float v : {p.sourceX, p.sourceY, p.sourceWidth, p.sourceHeight}) AppendInt(key_, static_cast<int>(std::lround(v * 4.0f)));
        for (int v : {p.x, p.y, p.width, p.height}) AppendInt(key_, v);
    }
    if (auto it = textures_.find(key_); it != textures_.end())
        return it->second.texture ? Region(it->second) : TextureRegion{};
    if (!MayMake(key_, static_cast<long>(width) * height)) return {};
    const Pixmap base = RasterizeShape(SizedFor(*recipe, sprite), scale);
    // Sources are given in sprite pixels but read from the base, so they are scaled by its real
    // size: with a base 45 wide for a 30 pixel sprite, kx is 1.5 and a source at 10 moves to 15.
    // Destinations are already in picture pixels.
    const float kx = static_cast<float>(base.width) / std::max(sprite.rect().width, 1.0f);
    const float ky = static_cast<float>(base.height) / std::max(sprite.rect().height, 1.0f);
    std::vector<PixmapPart> scaled = parts;
    for (PixmapPart& p : scaled) {
        p.sourceX *= kx;
        p.sourceWidth *= kx;
        p.sourceY *= ky;
        p.sourceHeight *= ky;
    }
    Pixmap picture(width, height);
    StretchParts(base, scaled, picture);
    Entry& e = Store(key_, picture);
    return e.texture ? Region(e) : TextureRegion{};
}

void SpriteTextures::EndFrame() {
    ++frame_;
    madePixels_ = 0;
    // Requests from the frame just ended stay, so that MayMake can see them on the next one; older
    // ones start over.
    for (auto it = asked_.begin(); it != asked_.end();)
        it = it->second < frame_ - 1 ? asked_.erase(it) : std::next(it);
    if (frame_ % 64 != 0) return;
    // These point into the map, so they are cleared before any entry is erased.
    for (Recent& r : recent_) r = {};
    for (auto it = textures_.begin(); it != textures_.end();) {
        // With a sweep every 64 frames, a picture last used on frame 0 goes at frame 640. Failed
        // entries are not refreshed by Region, so they age out as well.
        if (!it->second.kept && frame_ - it->second.lastUsed > KEEP_FRAMES) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
