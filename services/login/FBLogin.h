#pragma once
// The Facebook login prompt and the permissions it asks for.
#include <functional>
#include <string>
#include <vector>

#include "services/sdk/FacebookSdk.h"

namespace Root {

struct FBLogin {
    static inline const std::vector<std::string> readPermissions{"public_profile", "email"};
    static inline const std::vector<std::string> publishPermissions{"publish_actions"};

    // The SDK's login with the read permissions; `callback` hears whether a user is logged in
    // afterwards. The outcome is logged, the user id only masked.
    static void PromptForLogin(IFacebookSdk& sdk, std::function<void(bool)> callback);
};

} // namespace Root
