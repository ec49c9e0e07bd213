/*
 * Holds the ownership rules of coroutine handles and builds the Wait values that routines suspend
 * on. A Wait only records a kind and its data; co_await moves that into the promise, where the
 * Scheduler reads it to decide when to resume. Awaiting a Routine starts it as a child and records
 * its id instead.
 */
#include "engine/object/Routine.h"

#include "engine/object/Scheduler.h"
#include "engine/object/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held before is destroyed with its locals; the self-move check keeps the
        // routine from destroying its own.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    // The child runs to its first wait inside Start. If it ends there, its id is already gone and
    // the parent goes on in the next frame's phase.
    int id = Scheduler::Current().Start(std::move(child), parent.promise().owner);
    auto& wait = parent.promise().wait;
    wait = {};
    wait.kind = detail::WaitKind::Child;
    wait.child = id;
}

namespace {
Wait Make(detail::WaitKind kind) {
    Wait w;
    w.state.kind = kind;
    return w;
}
} // namespace

Wait WaitForNextFrame() { return Make(detail::WaitKind::NextFrame); }

Wait WaitForFrames(long frames) {
    Wait w = Make(detail::WaitKind::Frames);
    // Zero and negative counts become 1, since a routine is not resumed in the frame it suspended
    // in.
    w.state.frames = frames < 1 ? 1 : frames;
    return w;
}

Wait WaitForSeconds(double seconds) {
    Wait w = Make(detail::WaitKind::GameSeconds);
    // The deadline is fixed when the Wait is made, not when it is awaited: 1.5 seconds asked for
    // at 12.0 gives 13.5.
    w.state.target = Time::timeAsDouble() + seconds;
    return w;
}

Wait WaitForSecondsRealtime(double seconds) {
    Wait w = Make(detail::WaitKind::RealSeconds);
    w.state.target = Time::realtimeSinceStartupAsDouble() + seconds;
    return w;
}

Wait WaitUntil(std::function<bool()> condition) {
    Wait w = Make(detail::WaitKind::Until);
    w.state.predicate = std::move(condition);
    return w;
}

Wait WaitWhile(std::function<bool()> condition) {
    Wait w = Make(detail::WaitKind::While);
    w.state.predicate = std::move(condition);
    return w;
}

Wait WaitFor(const AsyncOperation& operation) {
    Wait w = Make(detail::WaitKind::Async);
    // Only the address is kept, so the operation must outlive the wait.
    w.state.operation = &operation;
    return w;
}

Wait WaitFor(std::shared_ptr<const AsyncOperation> operation) {
    Wait w = Make(detail::WaitKind::Async);
    // The raw pointer is read first, because the move below empties the parameter.
    w.state.operation = operation.get();
    w.state.keepAlive = std::move(operation);
    return w;
}

int StartGlobalRoutine(Routine routine) { return Scheduler::Current().Start(std::move(routine), nullptr); }

void StopGlobalRoutine(int handle) { Scheduler::Current().Stop(handle); }

} // namespace engine
