/*
 * Moves a state from NotInit through Initializing to Initialized, or back on failure, around the
 * SDK's own initialisation, activating the app on success. A call that finds the state
 * Initializing or Initialized is logged and its callback dropped.
 */
#include "services/setup/SetUpFacebookModule.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"

namespace Root {

void SetUpFacebookModule::Init(Callback callback) {
    if (m_State == SdkState::Initialized) {
        engine::Debug::Log("Call Init Facebook but initialized");
        return;
    }
    if (m_State == SdkState::Initializing) {
        engine::Debug::Log("Call Init Facebook while initializing");
        return;
    }
    if (m_Sdk.IsInitialized()) {
        m_State = SdkState::Initialized;
        m_Sdk.ActivateApp();
        engine::Debug::Log("Facebook init done");
        Answer(std::move(callback), true);
        return;
    }
    m_State = SdkState::Initializing;
    m_Sdk.Init(alive.Guard([this, callback = std::move(callback)]() mutable {
        // The SDK's callback carries no result, so the SDK itself is asked how it ended.
        const bool ready = m_Sdk.IsInitialized();
        if (ready) {
            m_State = SdkState::Initialized;
            m_Sdk.ActivateApp();
            engine::Debug::Log("Facebook init done");
        } else {
            m_State = SdkState::NotInit;
        }
        Answer(std::move(callback), ready);
    }));
}

void SetUpFacebookModule::Answer(Callback callback, bool ready) {
    if (!callback) return;
    // Captures no module pointer, so a queued answer does not depend on this object's lifetime.
    engine::MainThreadQueue::Shared().Post([callback = std::move(callback), ready] { callback(ready); });
}

} // namespace Root
