/*
 * Runs the dependency check once and turns its status into a lasting Initialized or FailInit.
 * Calls made after that are answered inside Init itself, while calls during the check only replace
 * the stored callback.
 */
#include "services/setup/SetUpFirebaseModule.h"

#include "engine/log/Debug.h"

namespace Root {

void SetUpFirebaseModule::Init(Callback callback) {
    // Stored even when empty: an empty callback passed during the check silences the earlier
    // caller.
    m_CallBack = callback;
    switch (m_State) {
    case SdkState::FailInit:
        engine::Debug::Log("Call Init Firebase but already fail initialized");
        if (callback) callback(false);
        return;
    case SdkState::Initialized:
        engine::Debug::Log("Call Init Firebase but initialized");
        if (callback) callback(true);
        return;
    case SdkState::Initializing: engine::Debug::Log("Call Init Firebase while initializing"); return;
    case SdkState::NotInit: break;
    }
    // Set before the check starts, so an Init that arrives meanwhile does not start a second one.
    m_State = SdkState::Initializing;
    m_Sdk.CheckAndFixDependenciesAsync(alive.Guard([this](DependencyStatus status) {
        const bool available = status == DependencyStatus::Available;
        if (available) {
            m_State = SdkState::Initialized;
        } else {
            m_State = SdkState::FailInit;
            engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                    DependencyStatusName(status));
        }
        // Copied first: the answer may start another Init, which replaces the stored callback.
        Callback answer = m_CallBack;
        if (answer) answer(available);
    }));
}

} // namespace Root
