#pragma once
// The desktop's Facebook login: the stand-in SDK has no web page to sign in on, so a panel over
// the game lists its test accounts and a Cancel button, and the player picks one.
#include <functional>
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "services/sdk/FacebookSdk.h"

namespace app {

class FacebookAccountPanel final : public engine::Component {
public:
    using Answer = std::function<void(std::optional<size_t>)>;

    // Shows the panel in the loaded scene. `answer` hears the index of the account picked, or
    // none for Cancel, once; a panel that goes with its scene unanswered counts as Cancel.
    static FacebookAccountPanel* Show(const std::vector<Root::FacebookTestAccount>& accounts, Answer answer);
    // Makes the stand-in SDK's login prompt show this panel (the window does; headless runs keep
    // the scripted outcomes).
    static void Install();

    void OnDestroy() override;

private:
    void Pick(std::optional<size_t> picked);

    Answer answer_;
};

} // namespace app
