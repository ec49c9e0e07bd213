/*
 * Defines the shared ad results and the helpers that put callbacks on the main-thread queue.
 */
#include "services/ads/AdsTypes.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"

namespace Root {

// The two-argument constructor sets isSkip to true, so FAIL and even DONE read as skipped; a plain
// DONE can't pass for a watched video.
const AdsEventArgs AdsEventArgs::FAIL(false, "");
const AdsEventArgs AdsEventArgs::FAIL_NO_ID(false, "Empty ads ID");
const AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED(false, "Ads not loaded");
const AdsEventArgs AdsEventArgs::DONE(true, "");
const AdsEventArgs AdsEventArgs::DONE_SKIP(true, "", true);
const AdsEventArgs AdsEventArgs::DONE_NO_SKIP(true, "", false);

const char* AdsEnumName(AdsEnum kind) {
    switch (kind) {
    case AdsEnum::BANNER_TOP: return "BANNER_TOP";
    case AdsEnum::BANNER_BOTTOM: return "BANNER_BOTTOM";
    case AdsEnum::INTERSTITIAL: return "INTERSTITIAL";
    case AdsEnum::REWARD: return "REWARD";
    }
    // Reached only by a number cast to AdsEnum that matches none of its values.
    return "?";
}

// Pass only results that outlive the queue: a temporary would be gone when the posted call reads
// it.
void AdsStateData::SafeInvoke(AdsCallback callback, const AdsEventArgs& args) {
    if (!callback) return;
    // The shared results live for the whole program, so the reference stays good.
    engine::MainThreadQueue::Shared().Post([callback = std::move(callback), &args] { callback(args); });
}

void AdsStateData::SafeInvoke(std::function<void()> callback) {
    if (!callback) return;
    engine::MainThreadQueue::Shared().Post(std::move(callback));
}

void AdsStateData::DebugLog(const std::string& text) { engine::Debug::Log(text); }

} // namespace Root
