/*
 * Turns raw SDL events into queued Input events and remembers what is held, so that it can be
 * released later. SetLayout supplies the scale and the letterboxed area, ToScreen uses them for
 * each mouse or finger position, and Handle sorts events by type, updates the held state and
 * queues the result. Fingers get small stable numbers from FingerFor while they touch. ReleaseAll
 * walks the same held state when the focus goes, so Handle must record each press it queues.
 */
#include "engine/sdl/WindowInput.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// SDL's left, middle and right buttons as the engine numbers them.
int EngineButton(uint8_t sdlButton) {
    // The result is used as a bit index in buttons_, so right is 1 and middle is 2, unlike SDL's
    // own order. Extra buttons give -1.
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

std::optional<Key> EngineKey(SDL_Keycode key) {
    // SDL's letter and digit codes are consecutive, so an offset is enough: SDLK_c is Key::A + 2.
    // This needs the engine's letter keys, and likewise its digit keys, to stay in unbroken order.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (key - SDLK_0));
    switch (key) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

SDL_Rect Letterbox(int outputWidth, int outputHeight) {
    // An output without area still gets a rectangle of one pixel, so its width and height are
    // never zero.
    if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, 1, 1};
    int w = outputWidth, h = outputHeight;
    // Compares w/h with 9/16 by cross-multiplying, which needs no division. An output of 1920 x
    // 1080 is too wide (30720 > 9720), so the width becomes 608 and the area starts at x = 656.
    if (static_cast<long>(w) * 16 > static_cast<long>(h) * 9) w = std::max(1, static_cast<int>(std::lround(h * 9.0 / 16.0)));
    else h = std::max(1, static_cast<int>(std::lround(w * 16.0 / 9.0)));
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

void WindowInput::SetLayout(int windowWidth, int windowHeight, int outputWidth, int outputHeight, SDL_Rect screen) {
    // Pixels per window point, for example 2 for an 800 pixel output behind a 400 point window. A
    // window without size gets 1 instead of a division by zero.
    pointScaleX_ = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
    pointScaleY_ = windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1.0f;
    windowWidth_ = static_cast<float>(windowWidth);
    windowHeight_ = static_cast<float>(windowHeight);
    screen_ = screen;
}

Vector2 WindowInput::ToScreen(float windowX, float windowY) const {
    // SDL counts y downwards from the top, so y is measured back from the area's bottom edge. With
    // scale 2 and an area {0, 89, 800, 1422}, the point (100, 100) becomes (200, 1311).
    const float px = windowX * pointScaleX_, py = windowY * pointScaleY_;
    return {px - static_cast<float>(screen_.x), static_cast<float>(screen_.y + screen_.h) - py};
}

int WindowInput::FingerFor(SDL_FingerID id, bool add) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    // A move or lift of an unknown finger, such as one ReleaseAll has already cancelled, gets no
    // number and Handle queues nothing for it.
    if (!add) return -1;
    // The lowest free number, as touch screens number fingers.
    int n = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [n](const auto& f) { return f.second == n; })) ++n;
    // With fingers 0 and 2 down, a new touch becomes 1.
    fingers_[id] = n;
    return n;
}

bool WindowInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        // Kept because ReleaseAll has no event of its own to take a position from.
        mouse_ = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        Input::Queue(PointerEvent{PointerKind::Move, mouse_, false, 0, 0});
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = EngineButton(e.button.button);
        if (button < 0) return true;
        mouse_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (down) buttons_ |= 1u << button;
        else buttons_ &= ~(1u << button);
        Input::Queue(PointerEvent{down ? PointerKind::Down : PointerKind::Up, mouse_, false, 0, button});
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger places are shares of the window.
        const Vector2 at = ToScreen(e.tfinger.x * windowWidth_, e.tfinger.y * windowHeight_);
        const int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) return true;
        const PointerKind kind = e.type == SDL_FINGERDOWN ? PointerKind::Down
                                 : e.type == SDL_FINGERUP ? PointerKind::Up
                                                          : PointerKind::Move;
        Input::Queue(PointerEvent{kind, at, true, id, 0});
        // Kept up to date so that a cancel can report the finger's last place. On a lift both
        // entries go, and the number is free for the next touch.
        fingerPositions_[id] = at;
        if (kind == PointerKind::Up) {
            fingers_.erase(e.tfinger.fingerId);
            fingerPositions_.erase(id);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key repeats its down event; the game sees one press until it comes up.
        const auto key = EngineKey(e.key.keysym.sym);
        if (!key || e.key.repeat) return true;
        // The key's number is its bit in keys_, so it must stay below KEY_COUNT.
        const size_t k = static_cast<size_t>(*key);
        const bool down = e.type == SDL_KEYDOWN;
        // Only changes go in: a release the focus loss already sent is not sent again.
        if (keys_[k] == down) return true;
        keys_[k] = down;
        Input::Queue(KeyEvent{*key, down});
        return true;
    }
    case SDL_WINDOWEVENT:
        // Releases the window will never hear must not leave anything held. The window has its
        // own work on this event too, so it is not taken as input.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
        return false;
    default: return false;
    }
}

// Mouse buttons and keys end with ordinary releases, fingers with Cancel. Each group is queued
// before its state is cleared, because the loops read that state; a second call in a row queues
// nothing.
void WindowInput::ReleaseAll() {
    for (int b = 0; b < Input::MOUSE_BUTTONS; ++b)
        if (buttons_ & (1u << b)) Input::Queue(PointerEvent{PointerKind::Up, mouse_, false, 0, b});
    buttons_ = 0;
    for (const auto& [id, at] : fingerPositions_) Input::Queue(PointerEvent{PointerKind::Cancel, at, true, id, 0});
    fingers_.clear();
    fingerPositions_.clear();
    for (int k = 0; k < KEY_COUNT; ++k)
        if (keys_[static_cast<size_t>(k)]) Input::Queue(KeyEvent{static_cast<Key>(k), false});
    keys_.reset();
}

} // namespace engine
