/*
 * Turns a JSON session into input events and plays them on time. Load checks and parses the file,
 * FromJson passes each entry to ReadEvent, and the resulting list is fixed from then on. Feed
 * walks it with next_, which only moves forward, so a script plays once. Install ties Feed to the
 * frame loop, ahead of the input's own frame start.
 */
#include "engine/input/ScriptedInput.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/recipes/JsonNumber.h"

namespace engine {
namespace {

std::optional<PointerKind> KindOf(const std::string& name) {
    if (name == "down") return PointerKind::Down;
    if (name == "move") return PointerKind::Move;
    if (name == "up") return PointerKind::Up;
    if (name == "cancel") return PointerKind::Cancel;
    return std::nullopt;
}

// The value under `key` as a T of 0 or more (whole for an integer T), or none.
template <class T>
std::optional<T> NotNegative(const nlohmann::json& e, const char* key) {
    // The key must be present, since reading a missing key of a const JSON object is undefined;
    // callers check with contains first.
    const std::optional<T> n = NumberOf<T>(e[key]);
    return n && *n >= 0 ? n : std::nullopt;
}

// When the event is due: exactly one of a frame and a time; false with a reason when neither is usable.
bool ReadWhen(const nlohmann::json& e, ScriptedEvent& out, std::string& why) {
    const bool hasFrame = e.contains("frame"), hasTime = e.contains("time");
    // Equal flags mean both or neither were given. The comma sets the reason and then returns
    // false, a form used throughout these readers.
    if (hasFrame == hasTime) return why = "needs exactly one of \"frame\" and \"time\"", false;
    if (hasFrame) {
        const std::optional<long> frame = NotNegative<long>(e, "frame");
        if (!frame) return why = "\"frame\" must be a whole number, 0 or more", false;
        out.frame = *frame;
    } else {
        const std::optional<double> time = NotNegative<double>(e, "time");
        if (!time) return why = "\"time\" must be seconds, 0 or more", false;
        // The frame keeps its default of -1 here, which is how Feed knows to go by time.
        out.time = *time;
    }
    return true;
}

bool ReadPointer(const nlohmann::json& e, PointerKind kind, PointerEvent& out, std::string& why) {
    out.kind = kind;
    const std::optional<float> x = e.contains("x") ? NumberOf<float>(e["x"]) : std::nullopt;
    const std::optional<float> y = e.contains("y") ? NumberOf<float>(e["y"]) : std::nullopt;
    if (!x || !y) return why = "\"x\" and \"y\" must be numbers", false;
    out.position = {*x, *y};
    // A pointer that is present but not a string becomes empty text and is refused below; an
    // absent one is empty too but passes as the mouse.
    const std::string pointer = e.contains("pointer") && e["pointer"].is_string() ? e["pointer"].get<std::string>() : "";
    if (e.contains("pointer") && pointer != "mouse" && pointer != "touch")
        return why = "\"pointer\" must be mouse or touch", false;
    out.touch = pointer == "touch";
    // Each key is paired with the field it fills, so both share one check. An absent key leaves
    // its field at 0, and a bad "finger" is refused even for a mouse event.
    for (const auto& [key, field] : {std::pair{"button", &out.button}, std::pair{"finger", &out.fingerId}}) {
        if (!e.contains(key)) continue;
        const std::optional<int> n = NotNegative<int>(e, key);
        if (!n) return why = std::string("\"") + key + "\" must be a whole number, 0 or more", false;
        *field = *n;
    }
    return true;
}

// The events of one entry (a key press is two: down, then up), or none with a reason.
std::vector<ScriptedEvent> ReadEvent(const nlohmann::json& e, std::string& why) {
    // An empty result is the sign of failure to FromJson, so each successful path must return at
    // least one event.
    if (!e.is_object()) return why = "is not an object", std::vector<ScriptedEvent>{};
    ScriptedEvent when;
    if (!ReadWhen(e, when, why)) return {};
    const std::string kind = e.contains("kind") && e["kind"].is_string() ? e["kind"].get<std::string>() : "";
    if (kind == "key" || kind == "keydown" || kind == "keyup") {
        const auto key = e.contains("key") && e["key"].is_string() ? KeyFromName(e["key"].get<std::string>()) : std::nullopt;
        if (!key)
            return why = "\"key\" must be a key name (A-Z, 0-9, Space, Enter, Escape, Up, Down, Left, Right)",
                   std::vector<ScriptedEvent>{};
        // A press puts both in at once: the input holds the release back to the next frame.
        const auto at = [&when](KeyEvent event) {
            ScriptedEvent one = when;
            one.event = event;
            return one;
        };
        std::vector<ScriptedEvent> out;
        // "key" passes both tests and gives two events, "keydown" passes just this one and "keyup"
        // just the next.
        if (kind != "keyup") out.push_back(at(KeyEvent{*key, true}));
        if (kind != "keydown") out.push_back(at(KeyEvent{*key, false}));
        return out;
    }
    const auto pointerKind = KindOf(kind);
    if (!pointerKind)
        return why = "\"kind\" must be down, move, up, cancel, key, keydown or keyup", std::vector<ScriptedEvent>{};
    PointerEvent pointer;
    if (!ReadPointer(e, *pointerKind, pointer, why)) return {};
    when.event = pointer;
    return {when};
}

} // namespace

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& file) {
    // A folder opens like a file, and reading it then fails in the middle of the JSON reader.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Debug::LogError("Scripted input: can't read " + file +
                        (std::filesystem::exists(file, error) ? ": it is not a file" : ": it does not exist"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Inserting a stream buffer fails when no character comes through, so an empty file, or one
    // that did not open, ends here as unreadable.
    if (!(text << in.rdbuf())) {
        Debug::LogError("Scripted input: can't read " + file);
        return std::nullopt;
    }
    // The false turns exceptions off: bad JSON comes back as a discarded value, tested next.
    nlohmann::json value = nlohmann::json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) {
        Debug::LogError("Scripted input: " + file + " is not valid JSON");
        return std::nullopt;
    }
    return FromJson(value, file);
}

std::optional<ScriptedInput> ScriptedInput::FromJson(const nlohmann::json& value, const std::string& where) {
    const nlohmann::json* list = &value;
    // An object without "events" stays selected and then fails the array test.
    if (value.is_object() && value.contains("events")) list = &value["events"];
    if (!list->is_array()) {
        Debug::LogError("Scripted input: " + where + " is not a list of events");
        return std::nullopt;
    }
    std::vector<ScriptedEvent> events;
    for (size_t i = 0; i < list->size(); ++i) {
        std::string why;
        auto read = ReadEvent((*list)[i], why);
        // One bad entry doesn't stop the rest. The logged number is the entry's place in the JSON
        // list, which can differ from its place in the events, as a key press adds two.
        if (!read.empty()) events.insert(events.end(), read.begin(), read.end());
        else Debug::LogError("Scripted input: " + where + " event " + std::to_string(i) + " " + why + "; left out");
    }
    return ScriptedInput(std::move(events));
}

// Plays from next_ up to the first event that is not due. With events for frames 10 and 5 in that
// order, both are queued at frame 10.
void ScriptedInput::Feed(long frame, double seconds) {
    // Times are sums of frame lengths: a small tolerance keeps 0.1 + 0.2 from missing 0.3.
    constexpr double EPSILON = 1e-9;
    while (next_ < events_.size()) {
        const ScriptedEvent& e = events_[next_];
        // At or after, not equal: an event whose exact frame or moment was passed is still played
        // at the next call.
        const bool due = e.frame >= 0 ? frame >= e.frame : seconds + EPSILON >= e.time;
        if (!due) return;
        // The visitor picks the Queue overload for the type held, so pointer and key events go to
        // their separate queues.
        std::visit([](const auto& event) { Input::Queue(event); }, e.event);
        ++next_;
    }
}

// The hook shares ownership of the script, so a caller may keep its own pointer to ask finished().
// With a null script the input's frames still run.
int ScriptedInput::Install(std::shared_ptr<ScriptedInput> script) {
    return Runtime::AddHook(FrameStage::BeforeUpdate, [script = std::move(script)] {
        // Fed before BeginFrame, so events due now are seen in this frame. Adding Input::Install
        // as well would start the input's frame twice and wipe the marks set by the first.
        if (script) script->Feed(Time::frameCount(), Time::realtimeSinceStartupAsDouble());
        Input::BeginFrame();
    });
}

} // namespace engine
