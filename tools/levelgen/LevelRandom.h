#pragma once
// The generator's own draws on std::mt19937, whose sequence the standard fixes; the standard
// distributions are left out because their output differs between libraries, and the levels
// must come out the same wherever they are generated.
#include <cstdint>
#include <random>

namespace Nalvo2 {

class LevelRandom {
public:
    explicit LevelRandom(std::uint32_t seed) : twister(seed) {}

    // An integer from lo to hi, both included (lo when hi < lo).
    int Range(int lo, int hi);
    // A number in [0, 1).
    double Unit();
    bool Chance(double probability) { return Unit() < probability; }

private:
    std::mt19937 twister;
};

} // namespace Nalvo2
