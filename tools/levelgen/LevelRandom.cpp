#include "tools/levelgen/LevelRandom.h"

namespace Nalvo2 {

int LevelRandom::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
    // Multiply-shift keeps every value reachable; the bias is below 2^-32 for these small spans.
    const std::uint64_t draw = static_cast<std::uint32_t>(twister());
    return lo + static_cast<int>((draw * span) >> 32);
}

double LevelRandom::Unit() { return static_cast<std::uint32_t>(twister()) / 4294967296.0; }

} // namespace Nalvo2
