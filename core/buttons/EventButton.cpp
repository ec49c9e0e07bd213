/*
 * Start hooks OnClick to the engine button on the same object; each click then raises the
 * configured event through the controller, or does nothing without one.
 */
#include "core/buttons/EventButton.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Selectable.h"

namespace Nalvo2 {

void EventButtonBase::Start() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<EventButtonBase> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void EventButtonBase::OnClick() {
    // A controller found here is kept for later clicks; while none is found, each click of a kind
    // that may look searches again and raises nothing.
    if (!m_EventControl && FindsControllerItself())
        m_EventControl = engine::World::Current().FindObjectOfType<EventController>();
    if (!m_EventControl) return;
    m_EventControl->RaiseEvent(m_EventUI, Box(gameObject()), MakeParams());
}

void EventButtonSimpleParam::Start() {
    m_Param = std::string("test simple param");
    EventButtonBase::Start();
}

void EventButtonMultiParam::Start() {
    m_Params = {std::string("test param 1"), std::string("test param 2"), 3, 4};
    EventButtonBase::Start();
}

} // namespace Nalvo2
