#pragma once
// The lower part of a camera's picture (what it draws below the order it caches at) kept in a
// texture of its own. Each frame the part's drawing calls are recorded and compared with the
// last frame's: where a call was added, dropped, changed or moved in the order, its pixels are
// cleared to the background and drawn again from the new calls touching them; when that is most
// of the picture, all of it is. The texture is then shown with one unblended copy.
#include <vector>

#include <SDL.h>

#include "engine/math/Rect.h"
#include "engine/sdl/Painter.h"

namespace engine {

class CachedLayer {
public:
    explicit CachedLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~CachedLayer();
    CachedLayer(const CachedLayer&) = delete;
    CachedLayer& operator=(const CachedLayer&) = delete;

    // Where this frame's calls are recorded (emptied by Begin).
    DrawRecording& Begin();
    // Brings the texture up to date with this frame's calls: `size` is the viewport the calls were
    // recorded in, `area` the camera's part of it (top-left origin), filled with `background`
    // (opaque) under the calls. False when the texture can't be made: draw the calls directly.
    bool Update(Painter& painter, SDL_Point size, SDL_Rect area, Color background);
    // Copies the area onto the painter's target, replacing what is there.
    void Show(Painter& painter, SDL_Rect area) const;
    const DrawRecording& recording() const { return current_; }

    // Of the last update, for tests and the benchmark.
    long redrawnPixels() const { return redrawnPixels_; }
    bool redrewAll() const { return redrewAll_; }

    // A redraw of more than this share of the area draws all of it.
    static constexpr float WHOLE_SHARE = 0.5f;
    // More separate places to redraw than this are joined into one.
    static constexpr size_t MAX_PLACES = 48;

private:
    void FindChanges(SDL_Rect area);
    void AddChange(SDL_Rect r, SDL_Rect area);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_Point size_{0, 0};
    SDL_Rect area_{0, 0, 0, 0};
    Color background_;
    DrawRecording previous_, current_;
    std::vector<SDL_Rect> changes_;
    std::vector<std::pair<uint64_t, uint32_t>> hashes_;
    std::vector<bool> matched_;
    long redrawnPixels_ = 0;
    bool redrewAll_ = false;
};

} // namespace engine
