#pragma once
// What the game uses of the Firebase SDK besides remote configuration: the dependency check
// that starts it, analytics events with typed parameters, and user properties.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/sdk/SdkStub.h"

namespace Root {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};

const char* DependencyStatusName(DependencyStatus status);

struct FirebaseParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const FirebaseParameter&) const = default;
};

class IFirebaseSdk {
public:
    // The SDK's standard event and parameter names.
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterValue = "value";

    virtual ~IFirebaseSdk() = default;
    // `onChecked` runs later, on the main thread, with the outcome.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class FirebaseSdkStub final : public IFirebaseSdk, public SdkStub {
public:
    struct Event {
        std::string name;
        std::vector<FirebaseParameter> parameters;
    };

    // The outcome of the next checks; when held, a check ends only at CompleteCheck.
    DependencyStatus status = DependencyStatus::Available;
    bool holdChecks = false;
    void CompleteCheck();

    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> userProperties;

    void Reset();

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    std::vector<std::function<void(DependencyStatus)>> held;
};

} // namespace Root
