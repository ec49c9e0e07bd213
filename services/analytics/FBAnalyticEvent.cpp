/*
 * Passes events to the Facebook SDK once it is initialised and until then keeps them in a list,
 * which PushCachedEvents replays in order.
 */
#include "services/analytics/FBAnalyticEvent.h"

#include "engine/log/Debug.h"
#include "services/ValueText.h"

namespace Root {

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, const AnalyticParams& param) {
    if (!m_Sdk.IsInitialized()) {
        engine::Debug::Log("Push Facebook Event Failed: " + eventName);
        m_ListCachedEvents.push_back({eventName, value, param});
        return;
    }
    engine::Debug::Log("Push Facebook Event: " + eventName + ", " + FloatText(value));
    m_Sdk.LogAppEvent(eventName, value, param);
}

void FBAnalyticEvent::PushCachedEvents() {
    if (!m_Sdk.IsInitialized() || m_ListCachedEvents.empty()) return;
    engine::Debug::Log("Push Facebook CachedEvents: " + std::to_string(m_ListCachedEvents.size()));
    std::vector<AnalyticEventData> cached;
    // Emptied before the replay, because PushEvent may append to the member list again, which
    // would invalidate a loop running over it.
    cached.swap(m_ListCachedEvents);
    for (const AnalyticEventData& event : cached) PushEvent(event.eventName, event.value, event.param);
}

} // namespace Root
