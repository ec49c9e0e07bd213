#pragma once
// One ad network behind four ad kinds. Every callback is answered later on the main thread.
#include <functional>
#include <string>

#include "services/ads/AdsTypes.h"

namespace Root {

class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual std::string GetInfo(AdsEnum kind) const = 0;
    virtual bool IsAcceptGDPR() const = 0;
    virtual void Load(AdsEnum kind, AdsCallback callback) = 0;
    virtual void Show(AdsEnum kind, AdsCallback callback) = 0;
    virtual void SetOnClick(AdsEnum kind, std::function<void()> callback) = 0;
    virtual bool IsLoaded(AdsEnum kind) const = 0;
    virtual void Hide(AdsEnum kind) = 0;
    virtual double GetEcpm(AdsEnum kind) const = 0;
};

} // namespace Root
