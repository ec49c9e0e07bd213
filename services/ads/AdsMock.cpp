/*
 * Loads answer with the configured test result, and shows answer DONE_NO_SKIP for whichever kind
 * is asked.
 */
#include "services/ads/AdsMock.h"

namespace Root {

void AdsMock::Load(AdsEnum, AdsCallback callback) {
    AdsStateData::SafeInvoke(std::move(callback), m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum, AdsCallback callback) {
    AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::DONE_NO_SKIP);
}

} // namespace Root
