/*
 * Keeps the call record and delays answers through the main-thread queue, tying each to the
 * generation current when it was posted.
 */
#include "services/sdk/SdkStub.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/object/Time.h"
#include "services/sdk/StandInLog.h"

namespace Root {

void SdkStub::Post(std::function<void()> work) {
    engine::MainThreadQueue::Shared().Post([this, posted = generation, work = std::move(work)] {
        if (generation == posted) work();
    });
}

void SdkStub::Record(std::string call) {
    // Logged before the move below empties the string.
    if (logName_) StandInLog::Call(logName_, call);
    calls.push_back(std::move(call));
}

void SdkStub::PostAfter(double seconds, std::function<void()> work) {
    if (seconds <= 0) return Post(std::move(work));
    PostWhenDue(engine::Time::realtimeSinceStartupAsDouble() + seconds, std::move(work));
}

void SdkStub::PostWhenDue(double due, std::function<void()> work) {
    Post([this, due, work = std::move(work)]() mutable {
        // Not due yet, so it queues itself again. A reset breaks the chain, since Post's check
        // fails before this can re-post under the new generation.
        if (engine::Time::realtimeSinceStartupAsDouble() < due) PostWhenDue(due, std::move(work));
        else work();
    });
}

void SdkStub::ResetRecord() {
    calls.clear();
    ++generation;
}

} // namespace Root
