/*
 * Folds queued raw events into one shared state that the getters read. Queue only stores an event;
 * BeginFrame clears what belonged to the last frame and then applies events from the front of each
 * queue. The Apply functions return true when an event is used up or ignored, and false to leave
 * it at the front, which ends that queue's work for the frame. Order within a queue is therefore
 * kept, and the getters change their answers only through BeginFrame or Reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"

namespace engine {
namespace {

// The held arrays last from press to release, while the down and up arrays mark changes of the
// current frame. The Apply functions also read those marks to decide whether an event must wait.
struct InputState {
    std::vector<Touch> touches;
    std::array<bool, Input::MOUSE_BUTTONS> held{};
    std::array<bool, Input::MOUSE_BUTTONS> down{};
    std::array<bool, Input::MOUSE_BUTTONS> up{};
    Vector2 mouse;
    std::array<bool, KEY_COUNT> keyHeld{};
    std::array<bool, KEY_COUNT> keyDown{};
    std::array<bool, KEY_COUNT> keyUp{};
    bool touchSeen = false;
    std::deque<PointerEvent> queue;
    std::deque<KeyEvent> keyQueue;
};

InputState& State() {
    static InputState state;
    return state;
}

// The pointer leads into the vector, so it must not be used after a touch is added or erased.
Touch* FindTouch(InputState& s, int fingerId) {
    for (Touch& t : s.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Finished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// Applies one event; false when it would undo a change made earlier in this frame (it then
// waits for the next frame, so readers see every press and release).
bool ApplyTouch(InputState& s, const PointerEvent& e) {
    s.touchSeen = true;
    Touch* t = FindTouch(s, e.fingerId);
    switch (e.kind) {
    case PointerKind::Down:
        // The finger ended in this frame and its entry is still shown; the new press waits until
        // BeginFrame has erased it, so one finger never has two entries.
        if (t && Finished(t->phase)) return false;
        if (t) return true; // a repeated press of a finger already down
        s.touches.push_back(Touch{e.fingerId, e.position, Vector2{}, TouchPhase::Began});
        return true;
    case PointerKind::Move:
        if (!t) return true;
        if (Finished(t->phase)) return false;
        // Moves add up within a frame: from x 10 to 14 and then to 20 gives a delta of 10, not 6.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // A touch that began in this frame stays Began even when it moves, so readers don't miss
        // its start.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        return true;
    case PointerKind::Up:
    case PointerKind::Cancel:
        if (!t || Finished(t->phase)) return true;
        // A tap queued whole shows Began in one frame; in the next, BeginFrame has made it
        // Stationary, so the release passes and shows Ended. The frame after that it is gone.
        if (t->phase == TouchPhase::Began) return false;
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = e.kind == PointerKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    return true;
}

bool ApplyMouse(InputState& s, const PointerEvent& e) {
    const bool known = e.button >= 0 && e.button < Input::MOUSE_BUTTONS;
    // The 0 for an unknown button is just a valid index; such presses and releases return before
    // using it.
    const size_t b = known ? static_cast<size_t>(e.button) : 0;
    switch (e.kind) {
    case PointerKind::Move: s.mouse = e.position; return true;
    case PointerKind::Down:
        if (!known) return true;
        // Down, up, down queued together for one button take three frames: down, up, down. Moves
        // queued behind a waiting event wait too, so the position at each click is right.
        if (s.up[b]) return false;
        s.mouse = e.position;
        // A second press of a held button updates the position but makes no new down mark.
        if (!s.held[b]) s.held[b] = s.down[b] = true;
        return true;
    case PointerKind::Up:
    case PointerKind::Cancel:
        if (!known) return true;
        if (s.down[b]) return false;
        s.mouse = e.position;
        if (s.held[b]) {
            s.held[b] = false;
            s.up[b] = true;
        }
        return true;
    }
    return true;
}

// As for a mouse button: false when the key already changed the other way this frame.
bool ApplyKey(InputState& s, const KeyEvent& e) {
    const int index = static_cast<int>(e.key);
    if (index < 0 || index >= KEY_COUNT) return true;
    const size_t k = static_cast<size_t>(index);
    if (e.down) {
        if (s.keyUp[k]) return false;
        if (!s.keyHeld[k]) s.keyHeld[k] = s.keyDown[k] = true;
    } else {
        if (s.keyDown[k]) return false;
        if (s.keyHeld[k]) {
            s.keyHeld[k] = false;
            s.keyUp[k] = true;
        }
    }
    return true;
}

bool Read(const std::array<bool, KEY_COUNT>& keys, Key key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < KEY_COUNT && keys[static_cast<size_t>(index)];
}

} // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input::GetTouch: no touch at index " + std::to_string(index));
        // The default touch reads as finger 0 in phase Began, so callers should check touchCount
        // first.
        return Touch{};
    }
    return touches[static_cast<size_t>(index)];
}

// Refers to the live list, whose contents change at the next BeginFrame; copy it to keep it
// longer.
const std::vector<Touch>& Input::touches() { return State().touches; }

Vector3 Input::mousePosition() { return Vector3(State().mouse); }

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < MOUSE_BUTTONS && State().held[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < MOUSE_BUTTONS && State().down[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < MOUSE_BUTTONS && State().up[static_cast<size_t>(button)];
}

bool Input::GetKey(Key key) { return Read(State().keyHeld, key); }
bool Input::GetKeyDown(Key key) { return Read(State().keyDown, key); }
bool Input::GetKeyUp(Key key) { return Read(State().keyUp, key); }

bool Input::touchSupported() { return State().touchSeen; }

void Input::Queue(const PointerEvent& event) { State().queue.push_back(event); }
void Input::Queue(const KeyEvent& event) { State().keyQueue.push_back(event); }

void Input::BeginFrame() {
    InputState& s = State();
    // Must come before the loop below, which would turn ended touches back into Stationary ones.
    std::erase_if(s.touches, [](const Touch& t) { return Finished(t.phase); });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Cleared before the queue is read, or the last frame's marks would keep holding events back.
    s.down.fill(false);
    s.up.fill(false);
    while (!s.queue.empty()) {
        const PointerEvent& e = s.queue.front();
        if (!(e.touch ? ApplyTouch(s, e) : ApplyMouse(s, e))) break;
        s.queue.pop_front();
    }
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    while (!s.keyQueue.empty() && ApplyKey(s, s.keyQueue.front())) s.keyQueue.pop_front();
}

int Input::Install() { return Runtime::AddHook(FrameStage::BeforeUpdate, [] { BeginFrame(); }); }

// Also drops events still queued and makes touchSupported false again.
void Input::Reset() { State() = InputState{}; }

} // namespace engine
