#pragma once
// Starts the Firebase SDK with its dependency check. Callers that ask while the check runs
// replace one another: the last one is answered when it ends. A failed start-up stays failed
// for the run.
#include "services/AliveToken.h"
#include "services/sdk/FirebaseSdk.h"
#include "services/setup/ISetUpSdkService.h"

namespace Root {

class SetUpFirebaseModule final : public ISetUpSdkService {
public:
    explicit SetUpFirebaseModule(IFirebaseSdk& sdk) : m_Sdk(sdk) {}

    void Init(Callback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override { return m_State == SdkState::Initialized; }

private:
    IFirebaseSdk& m_Sdk;
    SdkState m_State = SdkState::NotInit;
    Callback m_CallBack;
    AliveToken alive;
};

} // namespace Root
