/*
 * Plays the Firebase SDK in memory: calls, events and user properties are kept in lists, and
 * dependency checks are answered through the main-thread queue. A check is posted straight away or
 * parked in the held list until CompleteCheck posts it.
 */
#include "services/sdk/FirebaseSdk.h"

#include <nlohmann/json.hpp>

#include "services/sdk/StandInLog.h"

namespace Root {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void FirebaseSdkStub::Reset() {
    *this = FirebaseSdkStub{};
    // The assignment above leaves the generation alone; raising it here drops answers still
    // queued.
    ResetRecord();
}

void FirebaseSdkStub::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    Record("CheckAndFixDependenciesAsync");
    if (holdChecks) {
        held.push_back(std::move(onChecked));
        return;
    }
    // The status is read when the answer runs, so a change made between this call and the pump
    // still counts.
    Post([this, onChecked = std::move(onChecked)] {
        if (onChecked) onChecked(status);
    });
}

void FirebaseSdkStub::CompleteCheck() {
    std::vector<std::function<void(DependencyStatus)>> waiting;
    // Emptying the held list first means a second CompleteCheck does not post the same checks
    // again.
    waiting.swap(held);
    for (auto& onChecked : waiting)
        Post([this, onChecked = std::move(onChecked)] {
            if (onChecked) onChecked(status);
        });
}

void FirebaseSdkStub::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    Record("LogEvent " + name);
    events.push_back({name, parameters});
    // The value goes first as Firebase's own "value" parameter.
    double value = 1;
    nlohmann::json typed = nlohmann::json::array();
    for (const FirebaseParameter& p : parameters) {
        // Only a double moves the logged value off 1: "value" as 2.5 logs 2.5, while an integer 5
        // logs 1 and shows as 5 just in the typed list.
        if (p.name == ParameterValue && std::holds_alternative<double>(p.value)) value = std::get<double>(p.value);
        if (const auto* i = std::get_if<std::int64_t>(&p.value)) typed.push_back({{"name", p.name}, {"type", "int"}, {"value", *i}});
        if (const auto* d = std::get_if<double>(&p.value)) typed.push_back({{"name", p.name}, {"type", "real"}, {"value", *d}});
        if (const auto* t = std::get_if<std::string>(&p.value)) typed.push_back({{"name", p.name}, {"type", "text"}, {"value", *t}});
    }
    StandInLog::Event("firebase", name, value, typed);
}

void FirebaseSdkStub::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty " + name);
    // Appended, not replaced: setting a name twice keeps both pairs, the newest last.
    userProperties.emplace_back(name, value);
}

} // namespace Root
