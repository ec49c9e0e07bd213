#pragma once
// What the game needs of a remote-configuration SDK: a fetch that ends later, the status of the
// last fetch, activation of what it fetched, and the activated parameters as text.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Root {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime{};
    std::chrono::system_clock::time_point throttledEndTime{};
};

class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;
    // `done` runs once when the fetch task ends, on whichever thread the SDK chooses.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) = 0;
    virtual RemoteConfigInfo Info() const = 0;
    // Makes the last fetched parameters the ones Keys and GetValue answer with.
    virtual void Activate() = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetValue(const std::string& name) const = 0;
};

} // namespace Root
