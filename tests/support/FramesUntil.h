#pragma once
// Runs frames of the game loop until a condition holds, for answers that come over the network
// or from another thread; gives up after a few seconds of real time.
#include <chrono>
#include <thread>

#include "engine/object/Runtime.h"

namespace glimmer_test {

template <class Condition>
bool FramesUntil(Condition condition, double frameSeconds = 0.25) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        engine::Runtime::Step(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

} // namespace glimmer_test
