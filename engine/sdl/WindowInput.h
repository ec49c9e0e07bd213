#pragma once
// Turns SDL's mouse, touch and key events into the platform's input events. Window points are
// carried to the renderer's pixels (several per point on dense screens), then into the game's
// screen (the letterboxed area, y up). Points outside the area are passed on as they are: a
// drag that leaves the window still ends where the button comes up.
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

// The engine key for an SDL key (by what its cap says, so letters follow the keyboard layout).
std::optional<Key> EngineKey(SDL_Keycode key);

// The largest 9:16 area centred in an output of this size.
SDL_Rect Letterbox(int outputWidth, int outputHeight);

class WindowInput {
public:
    void SetLayout(int windowWidth, int windowHeight, int outputWidth, int outputHeight, SDL_Rect screen);
    // Window points to the game's screen pixels (bottom-left origin).
    Vector2 ToScreen(float windowX, float windowY) const;

    // Queues the pointer or key events of one SDL event; false when it is none of them. Losing
    // the focus lets go of everything held (and still reads false).
    bool Handle(const SDL_Event& event);
    // Lets go of every held button, finger and key (the window lost the focus).
    void ReleaseAll();
    // Any button or finger: what keeps the mouse captured.
    bool anyHeld() const { return buttons_ != 0 || !fingers_.empty(); }
    bool anyKeyHeld() const { return keys_.any(); }

private:
    int FingerFor(SDL_FingerID id, bool add);

    float pointScaleX_ = 1.0f, pointScaleY_ = 1.0f;
    float windowWidth_ = 1.0f, windowHeight_ = 1.0f;
    SDL_Rect screen_{0, 0, 1, 1};
    Vector2 mouse_;
    unsigned buttons_ = 0; // bit per engine button held
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, Vector2> fingerPositions_;
    std::bitset<KEY_COUNT> keys_;
};

} // namespace engine
