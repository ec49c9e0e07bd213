/*
 * Handles enabling and routines for a component. SetEnabled works out which hook is due from the
 * flags kept here and the object's active state, while the World keeps the frame lists and the
 * Scheduler runs routines with the component as their owner.
 */
#include "engine/object/Component.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scheduler.h"
#include "engine/object/World.h"

namespace engine {

Component::~Component() = default;

void Component::Update() { World::Current().DropFromStage(this, ComponentList::Updating); }

void Component::LateUpdate() { World::Current().DropFromStage(this, ComponentList::LateUpdating); }

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) World::Current().StartMayBeDue();
    // On an inactive object, or before Awake, only the flag changes; no hook runs from here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (enabled) {
        // The mark is set before the hook, so a nested call from inside OnEnable already finds it.
        if (!onEnableCalled_) {
            onEnableCalled_ = true;
            OnEnable();
        }
    } else {
        World::Current().CallDisable(this);
    }
}

int Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Routine couldn't be started because the game object '" +
                          (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive");
        return 0;
    }
    return Scheduler::Current().Start(std::move(routine), this);
}

void Component::StopRoutine(int handle) { Scheduler::Current().Stop(handle); }

void Component::StopAllRoutines() { Scheduler::Current().StopAllOwnedBy(this); }

} // namespace engine
