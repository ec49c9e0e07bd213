#pragma once
// The pixels of render textures: an SDL target texture per render texture, made when a camera
// first draws into it, made again when its size changes, and freed once nothing holds it.
#include <map>
#include <memory>

#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine {

class RenderTargets {
public:
    explicit RenderTargets(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // The target for drawing into it (created when needed); null (logged) on failure.
    SDL_Texture* Target(const std::shared_ptr<RenderTexture>& texture);
    // The pixels to show, or null when nothing has been drawn into it yet.
    SDL_Texture* Find(const Texture* texture) const;
    // Frees the targets of render textures that are gone.
    void Purge();
    size_t count() const { return targets_.size(); }

private:
    struct Entry {
        std::weak_ptr<RenderTexture> owner;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    SDL_Renderer* renderer_;
    std::map<int, Entry> targets_;
};

} // namespace engine
