/*
 * Converts events to Firebase's names and parameter types and sends them once the module is ready.
 * Until then events wait in a list and user properties in a map, both unconverted.
 * PushCachedEvents sends them back through the normal calls, so anything still too early returns
 * to its cache.
 */
#include "services/analytics/FirebaseAnalyticModule.h"

#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/log/TypeName.h"
#include "services/ValueText.h"

namespace Root {

// Replaces only spaces and hyphens: "Click-Refill-Lives" becomes "Click_Refill_Lives". Other
// characters and the length are left as they are.
std::string FirebaseAnalyticModule::EventNameFor(const std::string& eventName) {
    std::string name = eventName;
    for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
    return name;
}

std::vector<FirebaseParameter> FirebaseAnalyticModule::ParametersFor(float value, const AnalyticParams& param) {
    std::vector<FirebaseParameter> out;
    // The event's own value always comes first, so the result is never empty.
    out.push_back({IFirebaseSdk::ParameterValue, static_cast<double>(value)});
    for (const auto& [name, boxed] : param) {
        const std::type_info& type = boxed.type();
        engine::Debug::Log(std::string("Firebase parameter ") + name + " of type " + engine::TypeName(type));
        // any_cast matches the exact stored type and gives null otherwise, so a bool or an
        // unsigned number is not converted and ends at the warning. Integers are widened to 64
        // bits and float to double; a null C string becomes an empty one.
        if (const auto* v = std::any_cast<std::int32_t>(&boxed))
            out.push_back({name, static_cast<std::int64_t>(*v)});
        else if (const auto* v64 = std::any_cast<std::int64_t>(&boxed))
            out.push_back({name, *v64});
        else if (const auto* f = std::any_cast<float>(&boxed))
            out.push_back({name, static_cast<double>(*f)});
        else if (const auto* d = std::any_cast<double>(&boxed))
            out.push_back({name, *d});
        else if (const auto* s = std::any_cast<std::string>(&boxed))
            out.push_back({name, *s});
        else if (const auto* c = std::any_cast<const char*>(&boxed))
            out.push_back({name, std::string(*c ? *c : "")});
        else
            engine::Debug::LogWarning("Firebase parameter " + name + " has an unsupported type and is dropped");
    }
    return out;
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams& param) {
    if (!IsReady()) {
        engine::Debug::Log("Push Firebase Event Failed: " + eventName);
        // Stored under the original name, since the replay does the conversion.
        m_ListCachedEvents.push_back({eventName, value, param});
        return;
    }
    const std::string name = EventNameFor(eventName);
    std::vector<FirebaseParameter> parameters = ParametersFor(value, param);
    engine::Debug::Log("Push Firebase Event: " + name + ", " + FloatText(value));
    m_Sdk.LogEvent(name, parameters);
}

void FirebaseAnalyticModule::PushCachedEvents() {
    if (!m_ListCachedEvents.empty()) {
        engine::Debug::Log("Push Firebase Cached Events: " + std::to_string(m_ListCachedEvents.size()));
        std::vector<AnalyticEventData> cached;
        // Swapped out first, because PushEvent may add to the member list during the loop.
        cached.swap(m_ListCachedEvents);
        for (const AnalyticEventData& event : cached) PushEvent(event.eventName, event.value, event.param);
    }
    if (!m_CacheSetProperty.empty()) {
        engine::Debug::Log("Set Firebase Cached Property: " + std::to_string(m_CacheSetProperty.size()));
        std::map<std::string, std::string> cached;
        cached.swap(m_CacheSetProperty);
        for (const auto& [name, value] : cached) SetUserProperty(name, value);
    }
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& value) {
    if (!IsReady()) {
        // A later value replaces an earlier one, so only the newest value per name is sent on
        // replay.
        m_CacheSetProperty[name] = value;
        return;
    }
    m_Sdk.SetUserProperty(name, value);
}

} // namespace Root
