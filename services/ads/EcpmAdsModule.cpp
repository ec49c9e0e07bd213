/*
 * Sends an ad call to the default network or, for a kind in eCPM mode, works across the network
 * list as well. Loading runs as a routine on the runner component, and showing compares eCPM among
 * what is loaded at that moment. One handle and one running flag serve all kinds, so a new eCPM
 * load replaces the walk in progress even if that was for another kind.
 */
#include "services/ads/EcpmAdsModule.h"

#include "engine/log/Debug.h"
#include "services/ValueText.h"

namespace Root {

EcpmAdsModule::EcpmAdsModule(std::string debugName, engine::Component& runner, std::shared_ptr<IAdsService> defaultAds,
                             std::vector<std::shared_ptr<IAdsService>> listEcpmAds)
    : m_ListEcpmAds(std::move(listEcpmAds)), m_DefaultAds(std::move(defaultAds)), m_LoadRunner(&runner),
      m_DebugName(std::move(debugName)) {}

// The routine uses this object's fields after each wait, so it must not outlive the object.
EcpmAdsModule::~EcpmAdsModule() { StopLoad(); }

bool EcpmAdsModule::IsUseEcpm(AdsEnum kind) const {
    const auto found = m_IsUseEcpm.find(kind);
    return found != m_IsUseEcpm.end() && found->second;
}

void EcpmAdsModule::Log(const std::string& text, double ecpm) const {
    engine::Debug::Log(m_DebugName + text + FloatText(static_cast<float>(ecpm)));
}

void EcpmAdsModule::StopLoad() {
    if (m_IsLoadRunning)
        if (engine::Component* runner = m_LoadRunner.Get()) runner->StopRoutine(m_LoadHandle);
    m_IsLoadRunning = false;
}

void EcpmAdsModule::Load(AdsEnum kind, AdsCallback callback) {
    if (!IsUseEcpm(kind)) {
        m_DefaultAds->Load(kind, std::move(callback));
        return;
    }
    // Only the walk is stopped: networks already asked go on loading, and the new walk starts
    // again at the top of the list.
    StopLoad();
    engine::Component* runner = m_LoadRunner.Get();
    if (!runner) {
        engine::Debug::LogWarning(m_DebugName + " has no runner left: nothing loads");
        return;
    }
    // The routine runs at once up to its first wait and may end there.
    m_IsLoadRunning = true;
    const int handle = runner->StartRoutine(IE_LoadAdsOptions(kind));
    // A routine that ended inside StartRoutine has already cleared the flag, so its handle is not
    // kept.
    if (m_IsLoadRunning) m_LoadHandle = handle;
}

// The waterfall: down the list until a network at least as good as the rest is loaded; the
// earlier loads keep running, so a slow network that answers late still counts.
engine::Routine EcpmAdsModule::IE_LoadAdsOptions(AdsEnum kind) {
    for (size_t i = 0;; ++i) {
        while (i < m_ListEcpmAds.size() && m_ListEcpmAds[i]->GetInfo(kind).empty()) ++i;
        // Entries with empty info are skipped without a wait. Past the end the walk stops, even if
        // nothing has loaded.
        if (i >= m_ListEcpmAds.size()) break;
        IAdsService& entry = *m_ListEcpmAds[i];
        // Relies on the list being sorted best first. With a loaded default at 1.0, an entry at
        // 1.2 is still tried, while one at 0.8 ends the walk.
        if (m_DefaultAds->IsLoaded(kind) && m_DefaultAds->GetEcpm(kind) > entry.GetEcpm(kind)) {
            Log(" Already Loaded default ads better ecpm: ", m_DefaultAds->GetEcpm(kind));
            break;
        }
        const IAdsService* loadedBefore = nullptr;
        // Catches late answers: entry 0 is asked at 0 s and entry 1 at 2.5 s, so if entry 0 loads
        // at 4 s, the pass at 5 s finds it and entry 2 is not asked.
        for (size_t j = 0; j < i && !loadedBefore; ++j)
            if (!m_ListEcpmAds[j]->GetInfo(kind).empty() && m_ListEcpmAds[j]->IsLoaded(kind))
                loadedBefore = m_ListEcpmAds[j].get();
        if (loadedBefore) {
            Log(" Already Loaded ads ecpm: ", loadedBefore->GetEcpm(kind));
            break;
        }
        if (entry.IsLoaded(kind)) {
            Log(" Already Loaded ads ecpm: ", entry.GetEcpm(kind));
            break;
        }
        Log(" Load ads ecpm:", entry.GetEcpm(kind));
        // No callback is passed, as later passes read the outcome through IsLoaded.
        entry.Load(kind, nullptr);
        co_await engine::WaitForSecondsRealtime(LOAD_STEP_SECONDS);
    }
    m_IsLoadRunning = false;
}

void EcpmAdsModule::Show(AdsEnum kind, AdsCallback callback) {
    if (!IsUseEcpm(kind)) {
        m_DefaultAds->Show(kind, std::move(callback));
        return;
    }
    IAdsService* candidate = m_DefaultAds.get();
    // An unloaded default must not set the eCPM to beat, so the first loaded entry replaces it. If
    // nothing is loaded, the default stays and receives the Show call with the callback.
    if (!candidate->IsLoaded(kind))
        for (const auto& ads : m_ListEcpmAds)
            if (ads->IsLoaded(kind)) {
                candidate = ads.get();
                break;
            }
    // Strictly greater, so a tie keeps the earlier candidate.
    for (const auto& ads : m_ListEcpmAds)
        if (ads->GetEcpm(kind) > candidate->GetEcpm(kind) && ads->IsLoaded(kind)) candidate = ads.get();
    Log(" Show Best Ecpm: ", candidate->GetEcpm(kind));
    candidate->Show(kind, std::move(callback));
}

void EcpmAdsModule::SetOnClick(AdsEnum kind, std::function<void()> callback) {
    if (IsUseEcpm(kind))
        for (const auto& ads : m_ListEcpmAds) ads->SetOnClick(kind, callback);
    // The callback is moved only here, after every listed network has been given it.
    m_DefaultAds->SetOnClick(kind, std::move(callback));
}

bool EcpmAdsModule::IsLoaded(AdsEnum kind) const {
    if (IsUseEcpm(kind))
        for (const auto& ads : m_ListEcpmAds)
            if (ads->IsLoaded(kind)) return true;
    return m_DefaultAds->IsLoaded(kind);
}

void EcpmAdsModule::Hide(AdsEnum kind) {
    // Which network was shown is not remembered, so all of them are told to hide.
    if (IsUseEcpm(kind))
        for (const auto& ads : m_ListEcpmAds) ads->Hide(kind);
    m_DefaultAds->Hide(kind);
}

} // namespace Root
