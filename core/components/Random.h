#pragma once
// A seeded pseudo-random generator with the subtractive algorithm of the common managed
// runtime, so a seed gives the same sequence on every machine (boards built from a seed,
// such as the opponent's live copy, must match).
#include <array>
#include <cstdint>

namespace Nalvo2 {

class Random {
public:
    explicit Random(int32_t seed);
    // [0, 2^31 - 1)
    int32_t Next();
    // [minValue, maxValue); minValue when the range is empty.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, 1)
    double NextDouble();

private:
    int32_t InternalSample();
    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

} // namespace Nalvo2
