/*
 * Finds listeners and behaviours two levels below the root and calls them in the order found. Each
 * discovered interface pointer has its object at the same index of a parallel list, and that
 * object's active flag is read again before each call. RunFrame drives the behaviours, fixed steps
 * first, while RaiseEvent reaches the listeners directly. Discovery and CreateFixedUpdate have to
 * run before frames can deliver both kinds of call.
 */
#include "core/events/EventBus.h"

#include <string>

#include "core/events/EventPayload.h"
#include "engine/log/Check.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {

int64_t EventBus::UpdateStep = 0;

namespace {
// An empty ref counts as inactive, which also keeps the raw pointer at the same index from being
// called.
bool IsOwnActive(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
} // namespace

template <class I>
void EventBus::Discover(std::vector<I*>& found, std::vector<engine::Ref<engine::GameObject>>& objects) {
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (I* item = child->GetComponent<I>(); item && child->activeInHierarchy()) {
            // Both lists must grow together, since the loops below pair them by index. Discovery
            // appends without clearing, so a second run would register the same objects twice.
            found.push_back(item);
            objects.emplace_back(child);
        }
        engine::Transform* childTransform = child->transform();
        for (int j = 0; j < childTransform->childCount(); ++j) {
            engine::GameObject* grandchild = childTransform->GetChild(j)->gameObject();
            if (I* item = grandchild->GetComponent<I>(); item && grandchild->activeSelf()) {
                found.push_back(item);
                objects.emplace_back(grandchild);
            }
        }
    }
}

void EventBus::DiscoverListeners() { Discover(m_Listeners, m_ListenerObjects); }

void EventBus::DiscoverBehaviours() { Discover(m_Behaviours, m_BehaviourObjects); }

void EventBus::RaiseEvent(GameEvent gameEvent, const Box& sender, const Params& param) {
#ifdef GLIMMER_CHECKS
    CheckPayload(gameEvent, param);
#endif
    for (size_t i = 0; i < m_Listeners.size(); ++i) {
        // Tested at each listener's turn, so a handler that switches off a later listener keeps it
        // from hearing this same event.
        if (!IsOwnActive(m_ListenerObjects[i])) continue;
        try {
            m_Listeners[i]->OnEventRaise(gameEvent, sender, param);
        } catch (const ParamError& e) {
            // A raiser sent a layout the handler cannot read: skip this handler only.
            engine::Debug::LogError("Event " + std::string(GameEventName(gameEvent)) + ": listener " +
                                    m_ListenerObjects[i]->name() + " skipped: " + e.what());
        }
    }
}

void EventBus::RunFrame() {
    // Empty until CreateFixedUpdate has run; until then a frame makes only the BehaviourUpdate
    // calls.
    if (m_CustomFixedUpdate) m_CustomFixedUpdate->Update();
    for (size_t i = 0; i < m_Behaviours.size(); ++i)
        if (IsOwnActive(m_BehaviourObjects[i])) m_Behaviours[i]->BehaviourUpdate();
}

void EventBus::OnCustomFixedUpdate(float deltaTime) {
    // Raised before the calls, so every behaviour in one step reads the same number.
    UpdateStep += 1;
    for (size_t i = 0; i < m_Behaviours.size(); ++i)
        if (IsOwnActive(m_BehaviourObjects[i])) m_Behaviours[i]->BehaviourFixedUpdate(deltaTime);
}

void EventBus::CreateFixedUpdate(float fps) {
    m_CustomFixedUpdate =
        std::make_unique<CustomFixedUpdate>([this](float dt) { OnCustomFixedUpdate(dt); }, fps);
}

} // namespace Nalvo2
