#pragma once
// What the purchase service uses of the platform store: registering the products and the
// store's initialisation, which ends later on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "services/sdk/SdkStub.h"

namespace Root {

struct StoreProduct {
    std::string id;      // the game's product id
    std::string storeId; // the id at this platform's store
    bool isConsumable = true;
};

class IStoreSdk {
public:
    virtual ~IStoreSdk() = default;
    // `onInitialized` runs once, later, with whether the store is ready to sell.
    virtual void Initialize(const std::vector<StoreProduct>& products, std::function<void(bool)> onInitialized) = 0;
};

class StoreSdkStub final : public IStoreSdk, public SdkStub {
public:
    bool initSucceeds = true;
    std::vector<StoreProduct> registered;

    void Reset();
    void Initialize(const std::vector<StoreProduct>& products, std::function<void(bool)> onInitialized) override;
};

} // namespace Root
