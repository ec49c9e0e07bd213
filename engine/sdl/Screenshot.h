#pragma once
// Pictures of what was drawn, written as PNG files (through SDL_image).
#include <string>

#include <SDL.h>

namespace engine {

// The renderer's current target within `area`, as a new RGBA surface (the caller frees it);
// null (logged) on failure. Read before the frame is presented.
SDL_Surface* ReadPixels(SDL_Renderer* renderer, SDL_Rect area);
// False (logged) when the file can't be written.
bool SavePng(SDL_Surface* surface, const std::string& path);

} // namespace engine
