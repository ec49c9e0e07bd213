#pragma once
// What the game uses of the two attribution SDKs: Kochava is given an app id and started;
// Tenjin is connected with its API key and asked for the deferred deep link of the install.
#include <functional>
#include <map>
#include <string>

#include "services/sdk/SdkStub.h"

namespace Root {

class IKochavaSdk {
public:
    virtual ~IKochavaSdk() = default;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void SetLogLevelInfo() = 0;
    virtual void SetRetrieveAttribution(bool retrieve) = 0;
    virtual void Start() = 0;
};

class KochavaSdkStub final : public IKochavaSdk, public SdkStub {
public:
    std::string appId;
    bool started = false;

    void Reset();
    void SetAppId(const std::string& id) override;
    void SetLogLevelInfo() override { Record("SetLogLevelInfo"); }
    void SetRetrieveAttribution(bool retrieve) override;
    void Start() override;
};

class ITenjinSdk {
public:
    using DeepLinkData = std::map<std::string, std::string>;

    virtual ~ITenjinSdk() = default;
    virtual void GetInstance(const std::string& apiKey) = 0;
    virtual void Connect() = 0;
    // `onDeepLink` runs later with what the SDK knows of the install's campaign.
    virtual void GetDeferredDeeplink(std::function<void(const DeepLinkData&)> onDeepLink) = 0;
};

class TenjinSdkStub final : public ITenjinSdk, public SdkStub {
public:
    // The answer of the next deep-link requests.
    DeepLinkData deepLink;
    bool hasInstance = false;

    void Reset();
    void GetInstance(const std::string& apiKey) override;
    void Connect() override { Record("Connect"); }
    void GetDeferredDeeplink(std::function<void(const DeepLinkData&)> onDeepLink) override;
};

} // namespace Root
