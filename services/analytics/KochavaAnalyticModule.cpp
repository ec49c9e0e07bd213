/*
 * Sets the Kochava SDK up once, in the constructor: app id, log level and attribution go in before
 * Start is called.
 */
#include "services/analytics/KochavaAnalyticModule.h"

#include "engine/device/Platform.h"

namespace Root {

KochavaAnalyticModule::KochavaAnalyticModule(const std::string& androidID, const std::string& iosID, IKochavaSdk& sdk) {
    sdk.SetAppId(engine::Platform::IsAndroid() ? androidID : iosID);
    sdk.SetLogLevelInfo();
    sdk.SetRetrieveAttribution(true);
    sdk.Start();
}

} // namespace Root
