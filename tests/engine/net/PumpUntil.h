#pragma once
// Pumps the main-thread queue until a condition holds, giving up after a few seconds.
#include "engine/async/MainThreadQueue.h"

#include <chrono>
#include <thread>

namespace testnet {

template <typename Condition>
bool PumpUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        engine::MainThreadQueue::Shared().Pump();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Waits, without pumping, until something has been posted to the main-thread queue.
inline bool WaitForPosted(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (engine::MainThreadQueue::Shared().Pending() == 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testnet
