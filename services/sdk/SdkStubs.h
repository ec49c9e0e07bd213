#pragma once
// The SDKs of this build: every one is a local stand-in, shared by the whole process as the
// real SDKs are. Modules take the interface; tests reach the stand-in here to set outcomes and
// read the calls made.
#include "services/RemoteConfigSdkStub.h"
#include "services/sdk/AdmobSdk.h"
#include "services/sdk/AppLovinSdk.h"
#include "services/sdk/AttributionSdks.h"
#include "services/sdk/FacebookSdk.h"
#include "services/sdk/FirebaseSdk.h"
#include "services/sdk/StoreSdk.h"

namespace Root {

class SdkStubs {
public:
    static FacebookSdkStub& Facebook();
    static FirebaseSdkStub& Firebase();
    static RemoteConfigSdkStub& RemoteConfig();
    static AppLovinSdkStub& AppLovin();
    static AdmobSdkStub& Admob();
    static KochavaSdkStub& Kochava();
    static TenjinSdkStub& Tenjin();
    static StoreSdkStub& Store();

    // Every stand-in as at the start of a process; answers posted before are dropped.
    static void Reset();
};

} // namespace Root
