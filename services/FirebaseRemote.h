/*
 * Gathers lookup names as compile-time strings in a struct of static members, so no instance is
 * needed. A lookup matches the text, not the constant's name. FirebaseRemoteConfigModule also
 * saves its local copy under "Remote" plus the key, as in "RemoteEnableSpin", so after a change of
 * text the copy saved under the old one is no longer found.
 */
#pragma once
// The remote-configuration keys the game reads. Each caller passes its own default.
namespace Root {

struct FirebaseRemote {
    static constexpr const char* CONTINUE_TYPE = "ContinueType";
    static constexpr const char* DAILY_GIFT_SHOW = "DailyGiftShow";
    static constexpr const char* ENABLE_AUTO_BALL_BACK = "EnableAutoBallBack";
    static constexpr const char* ENABLE_BANNER = "EnableBanner";
    // The text has a capital G, and string keys compare by case: "EnableNewBackground" would be
    // another key.
    static constexpr const char* ENABLE_NEW_BACKGROUND = "EnableNewBackGround";
    static constexpr const char* ENABLE_SPIN = "EnableSpin";
    static constexpr const char* FORCE_LIGHTNING_SKILL = "ForceLightningSkill";
    static constexpr const char* GOLDEN_AIM_SHOW = "GoldenAimShow";
    static constexpr const char* LEVEL_CONFIG = "LevelConfig";
    static constexpr const char* MORE_OFFER = "MoreOffer";
    static constexpr const char* REQUEST_NOTI = "RequestNoti";
    static constexpr const char* REVERSE_SHOP = "ReverseShop";
    static constexpr const char* STAR_TOUR = "StarTour";
    static constexpr const char* WATCH_VIDEO_BUY_SKILL = "WatchVideoBuySkill";
    static constexpr const char* WATCH_VIDEO_RUBY = "WatchVideoRuby";
    static constexpr const char* WEEKLY_EVENT = "WeeklyEvent";
    static constexpr const char* INTER_CONFIG = "InterConfig";
    static constexpr const char* NEXT_GO_MENU = "NextGoMenu";
    static constexpr const char* ROYAL_BUNDLE = "RoyalBundle";
    static constexpr const char* NEW_LEVEL_MENU = "NewLevelMenu";
    static constexpr const char* ENABLE_PREVIEW = "EnablePreview";
};

} // namespace Root
