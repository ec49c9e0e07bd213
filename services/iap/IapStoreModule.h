#pragma once
// The store purchase service. Here in its least form: it registers the catalogue with the
// platform store and reports once the store is ready; selling arrives with the shop.
#include <functional>

#include "services/AliveToken.h"
#include "services/IDataService.h"
#include "services/config/IapConfig.h"
#include "services/sdk/StoreSdk.h"

namespace Root {

class IInAppPurchaseService {
public:
    virtual ~IInAppPurchaseService() = default;
    // Registers every product and starts the store; `initializedCallback` runs once when the
    // store reports ready, never after a failed start.
    virtual void ConnectInit(std::function<void()> initializedCallback) = 0;
    virtual bool IsInitialized() const = 0;
};

class IapStoreModule final : public IInAppPurchaseService {
public:
    IapStoreModule(const IapConfig& config, IDataService& secureData, IStoreSdk& store);

    void ConnectInit(std::function<void()> initializedCallback) override;
    bool IsInitialized() const override { return m_IsInitialized; }

private:
    IapConfig m_Config;
    IDataService& m_Data;
    IStoreSdk& m_Store;
    bool m_IsInitialized = false;
    AliveToken alive;
};

} // namespace Root
