#pragma once
// Whether the device reports a way to the internet, as a phone's network state does. The
// desktop always reports its local network: it can't tell a working route from a broken one,
// so a request is sent and its own failure tells. Tests set another state.
namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Reachability {
public:
    static NetworkReachability Current();
    // Tests only; the program never calls it.
    static void SetForTests(NetworkReachability state);
    static void ResetForTests();
};

} // namespace engine
