/*
 * Copies a rectangle of the renderer's target into a new surface in memory and writes such a
 * surface to disk as a PNG, reporting failure through the return value and the log.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL_image.h>

#include "engine/log/Debug.h"

namespace engine {

SDL_Surface* ReadPixels(SDL_Renderer* renderer, SDL_Rect area) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Debug::LogError(std::string("Screenshot: no memory for the picture: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        Debug::LogError(std::string("Screenshot: the pixels could not be read: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SavePng(SDL_Surface* surface, const std::string& path) {
    // A null surface is accepted, so a failed ReadPixels can be passed straight on; the surface
    // stays the caller's either way.
    if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) {
        Debug::LogError("Screenshot: " + path + " could not be written: " + (surface ? IMG_GetError() : "no picture"));
        return false;
    }
    Debug::Log("Screenshot written to " + path);
    return true;
}

} // namespace engine
