#pragma once
// The device's wall clock: the UTC time now, and how the local zone reads an instant (the IANA
// zone database of the OS, so daylight-saving days come out right). Game code reads the wall
// clock only here; tests fix the time and choose a named zone. Main thread, like the game.
#include <chrono>
#include <optional>
#include <string>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    // How far the local zone is ahead of UTC at `utc`, daylight-saving time included.
    static std::chrono::seconds LocalOffset(TimePoint utc);
    // The zone's IANA name: $TZ when it names one, else the system's; "UTC" when neither can be read.
    static std::string LocalZoneName();

    // Tests only: a fixed now (none: the device's) and a named zone; false for an unknown name.
    static void SetNowForTests(std::optional<TimePoint> now);
    static bool SetZoneForTests(const std::string& zone);
    static void ResetForTests();
};

} // namespace engine
