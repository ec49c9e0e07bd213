#pragma once
// Work posted from any thread and run on the main thread, once per frame by the runtime
// (or by a test calling Pump), in the order it was posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& Shared();

    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while running waits for the next Pump.
    // Returns how many items ran.
    size_t Pump();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

} // namespace engine
