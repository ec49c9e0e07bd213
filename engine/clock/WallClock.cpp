/*
 * Answers time and zone questions from one shared state, which tests can override. The zone is
 * looked up on first use and kept, so a later change of $TZ goes unnoticed until ResetForTests.
 * When no zone can be found, local time falls back to UTC.
 */
#include "engine/clock/WallClock.h"

#include <cstdlib>
#include <exception>

#include <date/tz.h>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct ClockState {
    std::optional<WallClock::TimePoint> fixedNow;
    const date::time_zone* zone = nullptr; // found on first use
    // Kept apart from the pointer because null is also a finished answer: without it, a failed
    // lookup would be repeated, and its warning logged, on every call.
    bool zoneLooked = false;
};

ClockState& State() {
    static ClockState state;
    return state;
}

const date::time_zone* FindZone(const std::string& name) {
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// $TZ first, as the C library reads it (a leading ':' allowed), then the system's zone.
const date::time_zone* DeviceZone() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        // ":Europe/Paris" is looked up as "Europe/Paris". A value that names no known zone falls
        // through to the system's zone.
        std::string name(tz[0] == ':' ? tz + 1 : tz);
        if (const date::time_zone* zone = FindZone(name)) return zone;
    }
    try {
        return date::current_zone();
    } catch (const std::exception& problem) {
        Debug::LogWarning(std::string("Wall clock: the local time zone can't be read (") + problem.what() +
                          "); local time is UTC");
        return nullptr;
    }
}

const date::time_zone* Zone() {
    ClockState& state = State();
    if (!state.zoneLooked) {
        state.zone = DeviceZone();
        state.zoneLooked = true;
    }
    return state.zone;
}

} // namespace

WallClock::TimePoint WallClock::UtcNow() {
    return State().fixedNow ? *State().fixedNow : std::chrono::system_clock::now();
}

std::chrono::seconds WallClock::LocalOffset(TimePoint utc) {
    const date::time_zone* zone = Zone();
    if (!zone) return std::chrono::seconds(0);
    try {
        // The offset depends on the instant: for Europe/Paris it is 3600 seconds in January and
        // 7200 in July.
        return zone->get_info(std::chrono::time_point_cast<std::chrono::seconds>(utc)).offset;
    } catch (const std::exception&) {
        return std::chrono::seconds(0);
    }
}

std::string WallClock::LocalZoneName() {
    const date::time_zone* zone = Zone();
    return zone ? std::string(zone->name()) : std::string("UTC");
}

void WallClock::SetNowForTests(std::optional<TimePoint> now) { State().fixedNow = now; }

bool WallClock::SetZoneForTests(const std::string& name) {
    const date::time_zone* zone = FindZone(name);
    if (!zone) return false;
    State().zone = zone;
    // Marks the lookup as done, or Zone() would replace the chosen zone with the device's.
    State().zoneLooked = true;
    return true;
}

void WallClock::ResetForTests() { State() = ClockState{}; }

} // namespace engine
