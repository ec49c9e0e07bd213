#pragma once
// A reusable wait of real seconds that ignores the time scale. It arms at its first poll, not
// when it is made, and disarms itself when it ends, so one instance can be awaited again and
// again: `co_await wait;` (the instance must outlive the wait).
#include "engine/object/Routine.h"

namespace Tavik {

class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float time) : m_WaitTime(time) {}

    float waitTime() const { return m_WaitTime; }
    // Takes effect at the next arming.
    void SetWaitTime(float time) { m_WaitTime = time; }

    // Asked once per frame while a routine waits; true means keep waiting.
    bool keepWaiting();

    operator engine::Wait() {
        return engine::WaitWhile([this] { return keepWaiting(); });
    }
    auto operator co_await() { return static_cast<engine::Wait>(*this); }

private:
    float m_WaitTime;
    float m_WaitUntilTime = -1.0f;
};

} // namespace Tavik
