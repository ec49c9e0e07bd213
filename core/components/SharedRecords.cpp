/*
 * Switches scene objects on and off for the store's records, treating the first object's own flag
 * as the state and letting an optional second object follow it.
 */
#include "core/components/SharedRecords.h"

namespace Nalvo2 {

IsActiveComponent::IsActiveComponent(engine::GameObject* obj, bool isActive) : m_Obj(obj) {
    if (obj) obj->SetActive(isActive);
}

IsActiveComponent::IsActiveComponent(engine::GameObject* obj, engine::GameObject* obj2, bool isActive)
    : m_Obj(obj), m_Obj2(obj2), m_IsHave2(true) {
    if (obj) obj->SetActive(isActive);
    if (obj2) obj2->SetActive(isActive);
}

bool IsActiveComponent::Value() const { return m_Obj && m_Obj->activeSelf(); }

void IsActiveComponent::SetValue(bool value) {
    if (!m_Obj || m_Obj->activeSelf() == value) return;
    m_Obj->SetActive(value);
    if (m_IsHave2 && m_Obj2) m_Obj2->SetActive(value);
}

void IsActiveComponent::SetObj2(engine::GameObject* obj2) {
    m_Obj2 = obj2;
    // Brings the new object into line at once, since SetValue skips writes that match the first
    // object's flag.
    if (obj2) obj2->SetActive(Value());
    m_IsHave2 = true;
}

} // namespace Nalvo2
