#pragma once
// The desktop's banner of the stand-in ad network: a strip across the top or the bottom of the
// window, plainly labelled as an ad, shown and hidden as the game asks.
#include "engine/object/Component.h"
#include "services/sdk/AppLovinSdk.h"

namespace app {

class AdBannerStrip final : public engine::Component {
public:
    static constexpr int ORDER = 900; // over the game, under full-window ads and panels
    static constexpr float HEIGHT = 150; // at the reference screen

    // The one strip of the loaded scene shown at `position`, or hidden.
    static void Show(bool visible, Root::BannerPosition position);
    static AdBannerStrip* Current();

    Root::BannerPosition Position() const { return position_; }
    bool IsShown() const;

private:
    void PlaceAt(Root::BannerPosition position);

    Root::BannerPosition position_ = Root::BannerPosition::BottomCenter;
};

} // namespace app
