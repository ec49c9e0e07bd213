#pragma once
// Starts the Facebook SDK. Only the first caller of a start-up is answered, one frame later
// through the main-thread queue; a failed start-up may be tried again.
#include "services/AliveToken.h"
#include "services/sdk/FacebookSdk.h"
#include "services/setup/ISetUpSdkService.h"

namespace Root {

class SetUpFacebookModule final : public ISetUpSdkService {
public:
    explicit SetUpFacebookModule(IFacebookSdk& sdk) : m_Sdk(sdk) {}

    void Init(Callback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override { return m_Sdk.IsInitialized(); }

private:
    void Answer(Callback callback, bool ready);

    IFacebookSdk& m_Sdk;
    SdkState m_State = SdkState::NotInit;
    AliveToken alive;
};

} // namespace Root
