#include "engine/input/ScriptedInput.h"

#include <cmath>
#include <fstream>

#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"

namespace engine {
namespace {

std::optional<PointerKind> KindOf(const std::string& name) {
    if (name == "down") return PointerKind::Down;
    if (name == "move") return PointerKind::Move;
    if (name == "up") return PointerKind::Up;
    if (name == "cancel") return PointerKind::Cancel;
    return std::nullopt;
}

bool FiniteNumber(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// The event, or a reason it is unusable.
std::optional<ScriptedEvent> ReadEvent(const nlohmann::json& e, std::string& why) {
    if (!e.is_object()) return why = "is not an object", std::nullopt;
    ScriptedEvent out;
    const bool hasFrame = e.contains("frame"), hasTime = e.contains("time");
    if (hasFrame == hasTime) return why = "needs exactly one of \"frame\" and \"time\"", std::nullopt;
    if (hasFrame) {
        if (!e["frame"].is_number_integer() || e["frame"].get<long>() < 0)
            return why = "\"frame\" must be a whole number, 0 or more", std::nullopt;
        out.frame = e["frame"].get<long>();
    } else {
        if (!FiniteNumber(e["time"]) || e["time"].get<double>() < 0.0)
            return why = "\"time\" must be seconds, 0 or more", std::nullopt;
        out.time = e["time"].get<double>();
    }
    auto kind = e.contains("kind") && e["kind"].is_string() ? KindOf(e["kind"].get<std::string>()) : std::nullopt;
    if (!kind) return why = "\"kind\" must be down, move, up or cancel", std::nullopt;
    out.event.kind = *kind;
    if (!e.contains("x") || !e.contains("y") || !FiniteNumber(e["x"]) || !FiniteNumber(e["y"]))
        return why = "\"x\" and \"y\" must be numbers", std::nullopt;
    out.event.position = {e["x"].get<float>(), e["y"].get<float>()};
    const std::string pointer = e.value("pointer", std::string("mouse"));
    if (pointer != "mouse" && pointer != "touch") return why = "\"pointer\" must be mouse or touch", std::nullopt;
    out.event.touch = pointer == "touch";
    for (const char* key : {"button", "finger"})
        if (e.contains(key) && (!e[key].is_number_integer() || e[key].get<int>() < 0))
            return why = std::string("\"") + key + "\" must be a whole number, 0 or more", std::nullopt;
    out.event.button = e.value("button", 0);
    out.event.fingerId = e.value("finger", 0);
    return out;
}

} // namespace

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("Scripted input: can't read " + file);
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(in, nullptr, false);
    if (value.is_discarded()) {
        Debug::LogError("Scripted input: " + file + " is not valid JSON");
        return std::nullopt;
    }
    return FromJson(value, file);
}

std::optional<ScriptedInput> ScriptedInput::FromJson(const nlohmann::json& value, const std::string& where) {
    const nlohmann::json* list = &value;
    if (value.is_object() && value.contains("events")) list = &value["events"];
    if (!list->is_array()) {
        Debug::LogError("Scripted input: " + where + " is not a list of events");
        return std::nullopt;
    }
    std::vector<ScriptedEvent> events;
    for (size_t i = 0; i < list->size(); ++i) {
        std::string why;
        if (auto e = ReadEvent((*list)[i], why)) events.push_back(*e);
        else Debug::LogError("Scripted input: " + where + " event " + std::to_string(i) + " " + why + "; left out");
    }
    return ScriptedInput(std::move(events));
}

void ScriptedInput::Feed(long frame, double seconds) {
    // Times are sums of frame lengths: a small tolerance keeps 0.1 + 0.2 from missing 0.3.
    constexpr double EPSILON = 1e-9;
    while (next_ < events_.size()) {
        const ScriptedEvent& e = events_[next_];
        const bool due = e.frame >= 0 ? frame >= e.frame : seconds + EPSILON >= e.time;
        if (!due) return;
        Input::Queue(e.event);
        ++next_;
    }
}

int ScriptedInput::Install(std::shared_ptr<ScriptedInput> script) {
    return Runtime::AddHook(FrameStage::BeforeUpdate, [script = std::move(script)] {
        if (script) script->Feed(Time::frameCount(), Time::realtimeSinceStartupAsDouble());
        Input::BeginFrame();
    });
}

} // namespace engine
