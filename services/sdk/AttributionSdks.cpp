/*
 * Records the attribution calls and keeps just enough state to tell whether each SDK was set up;
 * only the deep-link request has an answer, which is posted.
 */
#include "services/sdk/AttributionSdks.h"

namespace Root {

void KochavaSdkStub::Reset() {
    *this = KochavaSdkStub{};
    ResetRecord();
}

void KochavaSdkStub::SetAppId(const std::string& id) {
    Record("SetAppId " + id);
    appId = id;
}

void KochavaSdkStub::SetRetrieveAttribution(bool retrieve) {
    Record(std::string("SetRetrieveAttribution ") + (retrieve ? "true" : "false"));
}

void KochavaSdkStub::Start() {
    Record("Start");
    started = true;
}

void TenjinSdkStub::Reset() {
    *this = TenjinSdkStub{};
    ResetRecord();
}

void TenjinSdkStub::GetInstance(const std::string& apiKey) {
    // The key is a secret: only whether one was given is recorded.
    Record(apiKey.empty() ? "GetInstance <empty>" : "GetInstance <set>");
    hasInstance = true;
}

void TenjinSdkStub::GetDeferredDeeplink(std::function<void(const DeepLinkData&)> onDeepLink) {
    Record("GetDeferredDeeplink");
    Post([this, onDeepLink = std::move(onDeepLink)] {
        // The deep link is read at delivery, so a value set after the request but before the pump
        // is the one handed over.
        if (onDeepLink) onDeepLink(deepLink);
    });
}

} // namespace Root
