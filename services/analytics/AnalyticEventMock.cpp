/*
 * Writes event names and user properties to the debug log and sends nothing; an event's value and
 * parameters are not printed.
 */
#include "engine/log/Debug.h"
#include "services/analytics/IAnalyticEvent.h"

namespace Root {

void AnalyticEventMock::PushEvent(const std::string& eventName, float, const AnalyticParams&) {
    engine::Debug::Log("AnalyticMockEvent: " + eventName);
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& value) {
    engine::Debug::Log("AnalyticMock SetUserProperty: " + name + "; " + value);
}

} // namespace Root
