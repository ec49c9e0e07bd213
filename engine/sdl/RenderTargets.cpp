/*
 * Holds one SDL target texture per render texture, keyed by instance ID, while a weak pointer
 * tells whether the render texture still exists. Target makes or remakes the pixels, Find only
 * looks them up, and Purge frees those whose owner has expired.
 */
#include "engine/sdl/RenderTargets.h"

#include "engine/log/Debug.h"

namespace engine {

RenderTargets::~RenderTargets() {
    for (auto& [id, e] : targets_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* RenderTargets::Target(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    Entry& e = targets_[texture->GetInstanceID()];
    // A released render texture counts as stale even at the same size. The old SDL texture is then
    // destroyed, so pointers from earlier calls must not be kept.
    const bool stale = !texture->IsCreated() || e.width != texture->width() || e.height != texture->height();
    if (e.texture && !stale) return e.texture;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Entry{texture, nullptr, texture->width(), texture->height()};
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, e.width, e.height);
    if (!e.texture) {
        Debug::LogError("Render texture " + texture->name() + " could not be made: " + SDL_GetError());
        // Dropping the entry makes Find return null and lets the next call try again.
        targets_.erase(texture->GetInstanceID());
        return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    texture->Create();
    return e.texture;
}

SDL_Texture* RenderTargets::Find(const Texture* texture) const {
    if (!texture) return nullptr;
    auto it = targets_.find(texture->GetInstanceID());
    return it == targets_.end() ? nullptr : it->second.texture;
}

void RenderTargets::Purge() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
