#pragma once
// Several ad networks behind one ad service, picked by eCPM. Kinds switched to eCPM mode load
// down the network list (best eCPM first) one network every 2.5 s of real time until one is
// loaded, and show the best loaded network; every other kind goes to the default network.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "services/ads/IAdsService.h"

namespace Root {

class EcpmAdsModule final : public IAdsService {
public:
    static constexpr double LOAD_STEP_SECONDS = 2.5;

    // `runner` is the scene behaviour the load routine runs on; no routine runs yet.
    EcpmAdsModule(std::string debugName, engine::Component& runner, std::shared_ptr<IAdsService> defaultAds,
                  std::vector<std::shared_ptr<IAdsService>> listEcpmAds);
    ~EcpmAdsModule() override;
    EcpmAdsModule(const EcpmAdsModule&) = delete;
    EcpmAdsModule& operator=(const EcpmAdsModule&) = delete;

    void SetUseEcpm(AdsEnum kind, bool isUse) { m_IsUseEcpm[kind] = isUse; }
    bool IsUseEcpm(AdsEnum kind) const;

    std::string GetInfo(AdsEnum kind) const override { return m_DefaultAds->GetInfo(kind); }
    bool IsAcceptGDPR() const override { return m_DefaultAds->IsAcceptGDPR(); }
    // In eCPM mode the callback is not used: the waterfall loads on its own.
    void Load(AdsEnum kind, AdsCallback callback) override;
    void Show(AdsEnum kind, AdsCallback callback) override;
    void SetOnClick(AdsEnum kind, std::function<void()> callback) override;
    bool IsLoaded(AdsEnum kind) const override;
    void Hide(AdsEnum kind) override;
    double GetEcpm(AdsEnum kind) const override { return m_DefaultAds->GetEcpm(kind); }

    bool IsLoadRunning() const { return m_IsLoadRunning; }

private:
    engine::Routine IE_LoadAdsOptions(AdsEnum kind);
    void StopLoad();
    void Log(const std::string& text, double ecpm) const;

    std::vector<std::shared_ptr<IAdsService>> m_ListEcpmAds;
    std::shared_ptr<IAdsService> m_DefaultAds;
    engine::Ref<engine::Component> m_LoadRunner;
    int m_LoadHandle = 0;
    bool m_IsLoadRunning = false;
    std::string m_DebugName;
    std::map<AdsEnum, bool> m_IsUseEcpm;
};

} // namespace Root
