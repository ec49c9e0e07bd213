#pragma once
// The scene root's registry and delivery: the listeners and behaviours found under the root
// once at start, the synchronous RaiseEvent, and the per-frame and fixed-step calls.
// "Active" after discovery means the registered object's own active flag.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/CustomFixedUpdate.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {

class EventBus : public engine::Component {
public:
    // Delivers at once, in discovery order, to every listener whose object is active at that
    // moment; a raise inside a handler completes before the outer raise moves on.
    void RaiseEvent(GameEvent gameEvent, const Box& sender = {}, const Params& param = {});

    const std::vector<IEventListener*>& Listeners() const { return m_Listeners; }
    const std::vector<IEventBehaviour*>& Behaviours() const { return m_Behaviours; }
    CustomFixedUpdate* FixedUpdater() const { return m_CustomFixedUpdate.get(); }

    // Fixed steps run since the game scene started.
    static int64_t UpdateStep;

protected:
    // Direct children of the root active in the hierarchy, and their children whose own flag is
    // set (looked at even under an inactive child); one listener and one behaviour per object.
    void DiscoverListeners();
    void DiscoverBehaviours();
    // Every due fixed step, then BehaviourUpdate on each active behaviour.
    void RunFrame();
    void OnCustomFixedUpdate(float deltaTime);
    void CreateFixedUpdate(float fps);

private:
    template <class I>
    void Discover(std::vector<I*>& found, std::vector<engine::Ref<engine::GameObject>>& objects);

protected:
    std::vector<IEventListener*> m_Listeners;
    std::vector<IEventBehaviour*> m_Behaviours;
    std::vector<engine::Ref<engine::GameObject>> m_ListenerObjects;
    std::vector<engine::Ref<engine::GameObject>> m_BehaviourObjects;
    std::unique_ptr<CustomFixedUpdate> m_CustomFixedUpdate;
};

} // namespace Nalvo2
