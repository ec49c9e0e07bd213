#pragma once
// Keeps the running routines and resumes them in the routine phase of each frame.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/Routine.h"

namespace engine {

class Scheduler {
public:
    static Scheduler& Current();

    // Runs the body at once up to its first wait. Returns the handle, never 0.
    int Start(Routine routine, Component* owner);
    void Stop(int handle);
    void StopAllOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(int handle) const;
    size_t RunningCount() const;
    size_t CountOwnedBy(const Component* owner) const;

    // Resumes every routine whose wait is over and that suspended before `frame`.
    void RunPhase(long frame, double gameTime, double realTime);

private:
    struct Entry {
        int id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        long suspendedFrame = 0;
        bool running = false;
        bool stopped = false;
        bool finished = false;
    };

    void Resume(Entry& entry);
    void Finish(Entry& entry);
    bool IsReady(const Entry& entry, long frame, double gameTime, double realTime) const;
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<int, Entry*> byId_;
    int nextId_ = 1;
    int phaseDepth_ = 0;
};

} // namespace engine
