/*
 * Turns the configured products into the store's list and passes on its answer, which may come
 * later.
 */
#include "services/iap/IapStoreModule.h"

#include "engine/device/Platform.h"
#include "engine/log/Debug.h"

namespace Root {

IapStoreModule::IapStoreModule(const IapConfig& config, IDataService& secureData, IStoreSdk& store)
    : m_Config(config), m_Data(secureData), m_Store(store) {}

void IapStoreModule::ConnectInit(std::function<void()> initializedCallback) {
    std::vector<StoreProduct> products;
    for (const IapProductConfig& product : m_Config.products) {
        const std::string& platformId = engine::Platform::IsAndroid() ? product.androidId : product.iosId;
        // A product "coins" with no id for this platform is registered under "coins" itself.
        products.push_back({product.Id, platformId.empty() ? product.Id : platformId, product.isConsumable});
    }
    m_Store.Initialize(products, alive.Guard([this, initializedCallback](bool ready) {
        if (!ready) {
            engine::Debug::LogWarning("Store: initialisation failed; nothing can be bought this run");
            return;
        }
        // Set before the callback, so code it runs already sees IsInitialized() as true.
        m_IsInitialized = true;
        if (initializedCallback) initializedCallback();
    }));
}

} // namespace Root
