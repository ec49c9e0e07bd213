#pragma once
// The ad service of editor runs and of the time before the consent step: nothing is shown, and
// every ad reads as loaded or not as the services settings say.
#include "services/ads/IAdsService.h"

namespace Root {

class AdsMock final : public IAdsService {
public:
    explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}

    std::string GetInfo(AdsEnum) const override { return "AdsMock"; }
    bool IsAcceptGDPR() const override { return true; }
    void Load(AdsEnum kind, AdsCallback callback) override;
    void Show(AdsEnum kind, AdsCallback callback) override;
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum) const override { return m_IsTestLoaded; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) const override { return 0; }

private:
    bool m_IsTestLoaded;
};

} // namespace Root
