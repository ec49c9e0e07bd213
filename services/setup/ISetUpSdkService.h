#pragma once
// The start-up of one SDK: run once, asked for from several places, answering each caller.
#include <functional>

namespace Root {

enum class SdkState { NotInit = 0, Initializing = 1, Initialized = 2, FailInit = 3 };

class ISetUpSdkService {
public:
    using Callback = std::function<void(bool)>;

    virtual ~ISetUpSdkService() = default;
    virtual void Init(Callback callback) = 0;
    virtual SdkState GetState() const = 0;
    virtual bool IsReady() const = 0;
};

} // namespace Root
