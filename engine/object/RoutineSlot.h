#pragma once
// One routine at a time on an owner component: a new start stops the one before, and a stop
// of a slot that holds none does nothing.
#include "engine/object/Component.h"
#include "engine/object/Routine.h"

namespace engine {

class RoutineSlot {
public:
    explicit RoutineSlot(Component& owner) : owner_(owner) {}
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;

    void Start(Routine routine) {
        Stop();
        handle_ = owner_.StartRoutine(std::move(routine));
    }
    void Stop() {
        if (handle_ != 0) owner_.StopRoutine(handle_);
        handle_ = 0;
    }
    // Called by the routine itself as it ends, so a later Stop has nothing to stop.
    void Finished() { handle_ = 0; }
    bool IsRunning() const { return handle_ != 0; }

private:
    Component& owner_;
    int handle_ = 0;
};

} // namespace engine
