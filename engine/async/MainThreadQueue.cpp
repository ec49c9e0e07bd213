/*
 * Hands work between threads: the waiting list is swapped out under the lock and run after the
 * lock is released.
 */
#include "engine/async/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

size_t MainThreadQueue::Pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    // An item may call Post here without deadlocking, since the lock is free; its work lands in
    // the next batch.
    for (auto& work : batch) work();
    return batch.size();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

} // namespace engine
