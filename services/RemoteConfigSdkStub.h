#pragma once
// The stand-in for the remote-configuration SDK: every fetch ends with the outcome set
// beforehand (success with parameters, pending, throttled, error), at once or when told.
#include <map>
#include <optional>

#include "services/IRemoteConfigSdk.h"

namespace Root {

class RemoteConfigSdkStub : public IRemoteConfigSdk {
public:
    struct Outcome {
        RemoteConfigInfo info;
        std::map<std::string, std::string> values;
    };

    static Outcome Success(std::map<std::string, std::string> values,
                           std::chrono::system_clock::time_point fetchTime = std::chrono::system_clock::now());
    static Outcome Pending();
    static Outcome Throttled(std::chrono::system_clock::time_point until);
    static Outcome Error();

    // The outcome of the next fetches; a fresh stub answers every fetch as an error (offline).
    void SetOutcome(Outcome outcome) { next = std::move(outcome); }
    // When held, a fetch ends only at CompleteFetch (to test a reply arriving later).
    void SetHoldFetches(bool hold) { holdFetches = hold; }
    void CompleteFetch();

    int FetchCount() const { return fetchCount; }
    std::chrono::seconds LastCacheExpiration() const { return lastCacheExpiration; }

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) override;
    RemoteConfigInfo Info() const override { return info; }
    void Activate() override { activated = fetched; }
    std::vector<std::string> Keys() const override;
    std::string GetValue(const std::string& name) const override;

private:
    void Finish(std::function<void()> done);

    Outcome next = Error();
    RemoteConfigInfo info;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> activated;
    bool holdFetches = false;
    std::function<void()> heldDone;
    int fetchCount = 0;
    std::chrono::seconds lastCacheExpiration{-1};
};

} // namespace Root
