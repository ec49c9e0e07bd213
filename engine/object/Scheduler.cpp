/*
 * Owns the running coroutines and resumes them when their waits are over. Start runs a routine to
 * its first wait; after that RunPhase checks the entries once per call and resumes the ready ones.
 * Resume and Stop both end in Finish, which frees the coroutine but leaves its entry in the list
 * until Compact can erase it. byId_ holds just the unfinished routines, so a missing id means
 * ended.
 */
#include "engine/object/Scheduler.h"

#include <algorithm>

#include "engine/log/Check.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"

namespace engine {

Scheduler& Scheduler::Current() {
    static Scheduler scheduler;
    return scheduler;
}

int Scheduler::Start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.Release();
    // An empty routine gets 0, the value RoutineSlot takes as none.
    if (!handle) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = handle;
    handle.promise().owner = owner;
    Entry* raw = entry.get();
    // Entries are held by pointer, so their addresses stay valid when a routine starts others and
    // the vector grows.
    entries_.push_back(std::move(entry));
    byId_[raw->id] = raw;
    int id = raw->id;
    Resume(*raw);
    return id;
}

void Scheduler::Resume(Entry& entry) {
    // A routine is resumed only from outside itself, and only while it has more to run.
    GLIMMER_ASSERT(!entry.running && entry.handle && !entry.handle.done());
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    // Recorded after the resume, so RunPhase can hold the routine back until a later frame.
    entry.suspendedFrame = Time::frameCount();
    if (entry.handle.done() || entry.stopped) Finish(entry);
}

void Scheduler::Finish(Entry& entry) {
    if (entry.finished) return;
    entry.finished = true;
    // The id goes before the coroutine is destroyed, so a Stop from a destructor of its locals
    // finds nothing.
    byId_.erase(entry.id);
    if (auto exception = entry.handle.promise().exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Debug::LogError("Routine failed with an unknown error");
        }
    }
    entry.handle.destroy();
    entry.handle = {};
}

void Scheduler::Stop(int handle) {
    auto it = byId_.find(handle);
    if (it == byId_.end()) return;
    Entry& entry = *it->second;
    entry.stopped = true;
    // A routine stopping itself is torn down once it has suspended.
    if (!entry.running) Finish(entry);
}

void Scheduler::StopAllOwnedBy(const Component* owner) {
    // Global routines have a null owner; without this check a null argument would stop them all.
    if (!owner) return;
    // Ids are collected first, because Stop can erase from byId_ and break the loop over it. An id
    // that has ended by its turn is ignored.
    std::vector<int> ids;
    for (const auto& [id, entry] : byId_)
        if (entry->owner == owner) ids.push_back(id);
    for (int id : ids) Stop(id);
}

void Scheduler::StopAll() {
    std::vector<int> ids;
    for (const auto& [id, entry] : byId_) ids.push_back(id);
    for (int id : ids) Stop(id);
    // During a phase the erase is left to RunPhase, which is still walking entries_ by index.
    if (phaseDepth_ == 0) Compact();
}

bool Scheduler::IsRunning(int handle) const { return byId_.count(handle) > 0; }

size_t Scheduler::RunningCount() const { return byId_.size(); }

size_t Scheduler::CountOwnedBy(const Component* owner) const {
    size_t n = 0;
    for (const auto& [id, entry] : byId_)
        if (entry->owner == owner) ++n;
    return n;
}

bool Scheduler::IsReady(const Entry& entry, long frame, double gameTime, double realTime) const {
    const detail::WaitState& wait = entry.handle.promise().wait;
    switch (wait.kind) {
    case detail::WaitKind::None:
    case detail::WaitKind::NextFrame: return true;
    // Suspended in frame 10 with 3 frames to wait, a routine is ready in frame 13.
    case detail::WaitKind::Frames: return frame >= entry.suspendedFrame + wait.frames;
    case detail::WaitKind::GameSeconds: return gameTime >= wait.target;
    case detail::WaitKind::RealSeconds: return realTime >= wait.target;
    case detail::WaitKind::Until: return !wait.predicate || wait.predicate();
    case detail::WaitKind::While: return !wait.predicate || !wait.predicate();
    case detail::WaitKind::Async: return !wait.operation || wait.operation->IsDone();
    // A parent sits before its child in entries_, so a child that ends during frame 10's phase
    // lets the parent go on in frame 11.
    case detail::WaitKind::Child: return !IsRunning(wait.child);
    }
    return true;
}

void Scheduler::RunPhase(long frame, double gameTime, double realTime) {
    ++phaseDepth_;
    // Routines started during the phase lie beyond this count; they have already run to their
    // first wait.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        // Finished entries no longer have a coroutine, and running ones are further up the call
        // stack.
        if (entry.finished || entry.running || entry.suspendedFrame >= frame) continue;
        if (!IsReady(entry, frame, gameTime, realTime)) continue;
        // The old wait is cleared before resuming, which also releases its predicate and any
        // operation it kept alive.
        entry.handle.promise().wait = {};
        Resume(entry);
    }
    --phaseDepth_;
    if (phaseDepth_ == 0) Compact();
}

void Scheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->finished; }),
                   entries_.end());
}

} // namespace engine
