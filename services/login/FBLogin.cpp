/*
 * Opens the SDK's login prompt and reports to the caller whether a user is signed in once it
 * closes.
 */
#include "services/login/FBLogin.h"

#include "engine/log/Debug.h"
#include "services/LogSafe.h"

namespace Root {

void FBLogin::PromptForLogin(IFacebookSdk& sdk, std::function<void(bool)> callback) {
    // `sdk` is captured by reference and must outlive the prompt.
    sdk.LogInWithReadPermissions(readPermissions, [&sdk, callback = std::move(callback)](const FacebookLoginResult& result) {
        engine::Debug::Log("LoginCallback");
        // The SDK's own state decides, not `result`: its error text is looked at only when no user
        // is signed in.
        if (sdk.IsLoggedIn()) {
            std::string permissions;
            // Joins the names with a comma between them, as in \"public_profile, email\".
            for (const std::string& permission : sdk.AccessTokenPermissions())
                permissions += (permissions.empty() ? "" : ", ") + permission;
            engine::Debug::Log("Logged in with ID: " + MaskId(sdk.AccessTokenUserId()) + "\nGranted Permissions: " +
                               permissions);
            if (callback) callback(true);
            return;
        }
        if (!result.error.empty()) engine::Debug::LogError(result.error);
        engine::Debug::Log("Not Logged In");
        if (callback) callback(false);
    });
}

} // namespace Root
