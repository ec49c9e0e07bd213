#include "services/sdk/SdkStub.h"

#include "engine/async/MainThreadQueue.h"

namespace Root {

void SdkStub::Post(std::function<void()> work) {
    engine::MainThreadQueue::Shared().Post([this, posted = generation, work = std::move(work)] {
        if (generation == posted) work();
    });
}

void SdkStub::ResetRecord() {
    calls.clear();
    ++generation;
}

} // namespace Root
