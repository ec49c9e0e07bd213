/*
 * Plays the platform store's initialisation: keeps the product list and later answers with
 * initSucceeds as it stands when the answer runs, not when asked.
 */
#include "services/sdk/StoreSdk.h"

namespace Root {

void StoreSdkStub::Reset() {
    *this = StoreSdkStub{};
    ResetRecord();
}

void StoreSdkStub::Initialize(const std::vector<StoreProduct>& products, std::function<void(bool)> onInitialized) {
    Record("Initialize " + std::to_string(products.size()));
    registered = products;
    Post([this, onInitialized = std::move(onInitialized)] {
        if (onInitialized) onInitialized(initSucceeds);
    });
}

} // namespace Root
