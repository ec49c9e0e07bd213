/*
 * Holds a duration already split into its parts, which SetTotalSeconds replaces together and the
 * getters read; until the first call they are all 0.
 */
#pragma once
// A number of seconds as hours, minutes and seconds ("01:02:05").
#include <cstdint>
#include <string>

namespace Root {

class ITimeService {
public:
    virtual ~ITimeService() = default;
    virtual void SetTotalSeconds(int seconds) = 0;
    // What is left after the whole minutes, not the total: 3725 gives 5.
    virtual int GetSeconds() const = 0;
    virtual int GetMinutes() const = 0;
    virtual int GetHours() const = 0;
    virtual std::string GetTimeString(bool withSpace) const = 0;
};

class TimeModule final : public ITimeService {
public:
    void SetTotalSeconds(int seconds) override;
    int GetSeconds() const override { return seconds; }
    int GetMinutes() const override { return minutes; }
    int GetHours() const override { return hours; }
    std::string GetTimeString(bool withSpace) const override;

private:
    std::int64_t totalSeconds = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

} // namespace Root
