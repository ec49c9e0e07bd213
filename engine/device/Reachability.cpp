/*
 * Holds one atomic state, starting at the local network, which Current reads and the two test
 * setters replace.
 */
#include "engine/device/Reachability.h"

#include <atomic>

namespace engine {
namespace {

// The function-local static is ready at its first use, even during start-up.
std::atomic<NetworkReachability>& State() {
    static std::atomic<NetworkReachability> state{NetworkReachability::ReachableViaLocalAreaNetwork};
    return state;
}

} // namespace

NetworkReachability Reachability::Current() { return State().load(); }
void Reachability::SetForTests(NetworkReachability state) { State().store(state); }
void Reachability::ResetForTests() { State().store(NetworkReachability::ReachableViaLocalAreaNetwork); }

} // namespace engine
