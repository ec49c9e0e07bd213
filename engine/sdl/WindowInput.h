#pragma once
// Turns SDL's mouse and touch events into the platform's pointer events. Window points are
// carried to the renderer's pixels (several per point on dense screens), then into the game's
// screen (the letterboxed area, y up). Points outside the area are passed on as they are: a
// drag that leaves the window still ends where the button comes up.
#include <cstdint>
#include <map>

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

// The largest 9:16 area centred in an output of this size.
SDL_Rect Letterbox(int outputWidth, int outputHeight);

class WindowInput {
public:
    void SetLayout(int windowWidth, int windowHeight, int outputWidth, int outputHeight, SDL_Rect screen);
    // Window points to the game's screen pixels (bottom-left origin).
    Vector2 ToScreen(float windowX, float windowY) const;

    // Queues the pointer events of one SDL event; false when it is none of them.
    bool Handle(const SDL_Event& event);
    // Lets go of every held button and finger (the window lost the pointer).
    void ReleaseAll();
    bool anyHeld() const { return buttons_ != 0 || !fingers_.empty(); }

private:
    int FingerFor(SDL_FingerID id, bool add);

    float pointScaleX_ = 1.0f, pointScaleY_ = 1.0f;
    float windowWidth_ = 1.0f, windowHeight_ = 1.0f;
    SDL_Rect screen_{0, 0, 1, 1};
    Vector2 mouse_;
    unsigned buttons_ = 0; // bit per engine button held
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, Vector2> fingerPositions_;
};

} // namespace engine
