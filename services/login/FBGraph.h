#pragma once
// The social graph queries the cloud copy makes through the Facebook SDK. Each reply reaches the
// caller as the SDK gave it; the log says only which query answered and how long its reply
// was, since a reply holds names and an e-mail address.
#include <functional>
#include <string>

#include "services/sdk/FacebookSdk.h"

namespace Root {

struct FBGraph {
    using Callback = std::function<void(const FacebookGraphResult&)>;

    // "/<app-scoped id>?fields=id,first_name,name"; the id is percent-encoded, so it can only
    // ever name an account.
    static void GetPlayerInfo(IFacebookSdk& sdk, const std::string& appScopeId, Callback callback);
    // "/me?fields=id,email"
    static void GetPlayerEmail(IFacebookSdk& sdk, Callback callback);
};

} // namespace Root
