#pragma once
// A recorded or authored pointer and keyboard session played into the input, for tests, demos and
// the game's `--input FILE`. JSON: an array of events, or {"events": [...]}; each event
//   {"frame": 12 | "time": 0.25,          when: the frame number (the first frame is 1) or the real
//                                         seconds since start-up it is due at
//    "kind": "down" | "move" | "up" | "cancel",
//    "x": 540, "y": 300,                  screen pixels from the bottom-left corner
//    "pointer": "mouse" | "touch",        default "mouse"
//    "button": 0, "finger": 0}            mouse button (0 primary) or finger id
// or a key:
//   {"frame": 30 | "time": 0.5,
//    "kind": "key" | "keydown" | "keyup", "key" presses and releases: down that frame, up the next
//    "key": "L"}                          "A"-"Z", "0"-"9", "Space", "Enter", "Escape", "Up",
//                                         "Down", "Left", "Right"
// Events are played in the order given; one that is not yet due holds back those after it.
// A bad event is logged and left out.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/Input.h"

namespace engine {

struct ScriptedEvent {
    long frame = -1;   // due at this frame, when not negative
    double time = 0.0; // else due at this many seconds since start-up
    std::variant<PointerEvent, KeyEvent> event;
};

class ScriptedInput {
public:
    explicit ScriptedInput(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

    // None (logged) when the file can't be read or is not a list of events.
    static std::optional<ScriptedInput> Load(const std::string& file);
    static std::optional<ScriptedInput> FromJson(const nlohmann::json& value, const std::string& where);

    // Queues into the input every event due by this frame and these seconds since start-up.
    void Feed(long frame, double seconds);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<ScriptedEvent>& events() const { return events_; }

    // Instead of Input::Install: one hook that feeds the script, then starts the input's frame.
    static int Install(std::shared_ptr<ScriptedInput> script);

private:
    std::vector<ScriptedEvent> events_;
    size_t next_ = 0;
};

} // namespace engine
