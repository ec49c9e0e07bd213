/*
 * Polls the real-time clock against an end time fixed at the first poll.
 */
#include "core/waits/WaitForSecondsRealtime.h"

#include "engine/object/Time.h"

namespace Tavik {

bool WaitForSecondsRealtime::keepWaiting() {
    float now = engine::Time::realtimeSinceStartup();
    // A negative end time means unarmed. A wait of zero arms and ends in the same poll.
    if (m_WaitUntilTime < 0.0f) m_WaitUntilTime = now + m_WaitTime;
    if (now >= m_WaitUntilTime) {
        m_WaitUntilTime = -1.0f;
        return false;
    }
    return true;
}

} // namespace Tavik
