/*
 * Plays back a prepared outcome for each fetch. FetchAsync either finishes at once or parks its
 * callback until CompleteFetch, and both ways end in Finish, which publishes the outcome's info
 * and, on success, its values. Those values reach Keys and GetValue only after Activate has copied
 * them from fetched to activated.
 */
#include "services/RemoteConfigSdkStub.h"

#include <utility>

namespace Root {

RemoteConfigSdkStub::Outcome RemoteConfigSdkStub::Success(std::map<std::string, std::string> values,
                                                          std::chrono::system_clock::time_point fetchTime) {
    Outcome outcome;
    outcome.info.lastFetchStatus = LastFetchStatus::Success;
    outcome.info.fetchTime = fetchTime;
    outcome.values = std::move(values);
    return outcome;
}

RemoteConfigSdkStub::Outcome RemoteConfigSdkStub::Pending() {
    Outcome outcome;
    outcome.info.lastFetchStatus = LastFetchStatus::Pending;
    return outcome;
}

RemoteConfigSdkStub::Outcome RemoteConfigSdkStub::Throttled(std::chrono::system_clock::time_point until) {
    Outcome outcome;
    outcome.info.lastFetchStatus = LastFetchStatus::Failure;
    outcome.info.lastFetchFailureReason = FetchFailureReason::Throttled;
    outcome.info.throttledEndTime = until;
    return outcome;
}

RemoteConfigSdkStub::Outcome RemoteConfigSdkStub::Error() {
    Outcome outcome;
    outcome.info.lastFetchStatus = LastFetchStatus::Failure;
    outcome.info.lastFetchFailureReason = FetchFailureReason::Error;
    return outcome;
}

void RemoteConfigSdkStub::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) {
    ++fetchCount;
    lastCacheExpiration = cacheExpiration;
    if (holdFetches) {
        // There is room for one callback, so a second held fetch replaces the first.
        heldDone = std::move(done);
        return;
    }
    Finish(std::move(done));
}

void RemoteConfigSdkStub::CompleteFetch() {
    // The member is emptied before the callback runs, so a callback that starts another held fetch
    // can park its own.
    if (heldDone) Finish(std::exchange(heldDone, nullptr));
}

void RemoteConfigSdkStub::Finish(std::function<void()> done) {
    // The outcome is read here and not in FetchAsync, so one set while a fetch is held still
    // applies to it.
    info = next.info;
    // Any other status leaves the values of an earlier successful fetch in place.
    if (info.lastFetchStatus == LastFetchStatus::Success) fetched = next.values;
    if (done) done();
}

std::vector<std::string> RemoteConfigSdkStub::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [name, value] : activated) keys.push_back(name);
    return keys;
}

std::string RemoteConfigSdkStub::GetValue(const std::string& name) const {
    const auto found = activated.find(name);
    // An unknown name and a parameter with empty text give the same answer.
    return found == activated.end() ? std::string() : found->second;
}

} // namespace Root
