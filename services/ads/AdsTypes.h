#pragma once
// The ad kinds, the result every ad callback receives, and the per-kind state of an adapter.
#include <functional>
#include <string>

namespace Root {

enum class AdsEnum { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2, REWARD = 3 };

const char* AdsEnumName(AdsEnum kind);

// Only DONE_NO_SKIP means a rewarded video was watched to its reward.
class AdsEventArgs {
public:
    AdsEventArgs(bool success, std::string text) : message(std::move(text)), isSuccess(success), isSkip(true) {}
    AdsEventArgs(bool success, std::string text, bool skip)
        : message(std::move(text)), isSuccess(success), isSkip(skip) {}

    std::string message;
    bool isSuccess;
    bool isSkip;

    static const AdsEventArgs FAIL;
    static const AdsEventArgs FAIL_NO_ID;
    static const AdsEventArgs FAIL_NOT_LOADED;
    static const AdsEventArgs DONE;
    static const AdsEventArgs DONE_SKIP;
    static const AdsEventArgs DONE_NO_SKIP;
};

using AdsCallback = std::function<void(const AdsEventArgs&)>;

// One loadable ad kind of an adapter.
struct AdsStateData {
    AdsCallback onLoad;
    AdsCallback onShow;
    std::function<void()> onClick;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWaitToShow = false;

    // Never call back directly: the call is posted to the main-thread queue and runs, when the
    // callback is set, at its next pump. So every ad answer reaches the game later, on the main
    // thread, also a failure found inside Load or Show.
    static void SafeInvoke(AdsCallback callback, const AdsEventArgs& args);
    static void SafeInvoke(std::function<void()> callback);
    static void DebugLog(const std::string& text);
};

} // namespace Root
