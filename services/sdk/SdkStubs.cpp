/*
 * Hands out one stub per SDK, each a function-local static built on first use, so modules and
 * tests share the same object and its state. Reset restores them in place, building those not used
 * yet.
 */
#include "services/sdk/SdkStubs.h"

namespace Root {

FacebookSdkStub& SdkStubs::Facebook() {
    static FacebookSdkStub sdk;
    return sdk;
}
FirebaseSdkStub& SdkStubs::Firebase() {
    static FirebaseSdkStub sdk;
    return sdk;
}
RemoteConfigSdkStub& SdkStubs::RemoteConfig() {
    static RemoteConfigSdkStub sdk;
    return sdk;
}
AppLovinSdkStub& SdkStubs::AppLovin() {
    static AppLovinSdkStub sdk;
    return sdk;
}
AdmobSdkStub& SdkStubs::Admob() {
    static AdmobSdkStub sdk;
    return sdk;
}
KochavaSdkStub& SdkStubs::Kochava() {
    static KochavaSdkStub sdk;
    return sdk;
}
TenjinSdkStub& SdkStubs::Tenjin() {
    static TenjinSdkStub sdk;
    return sdk;
}
StoreSdkStub& SdkStubs::Store() {
    static StoreSdkStub sdk;
    return sdk;
}

void SdkStubs::Reset() {
    Facebook().Reset();
    Firebase().Reset();
    // Assigned in place, so references handed out earlier stay valid.
    RemoteConfig() = RemoteConfigSdkStub{};
    AppLovin().Reset();
    Admob().Reset();
    Kochava().Reset();
    Tenjin().Reset();
    Store().Reset();
}

} // namespace Root
