/*
 * Draws a repeatable number sequence from a seed by subtracting entries of a 55-slot table. The
 * constructor fills and mixes the table; afterwards InternalSample is the one source behind both
 * Next forms and NextDouble, so they share and advance a single sequence.
 */
#include "core/components/Random.h"

#include <cstdlib>
#include <limits>

namespace Nalvo2 {
namespace {
constexpr int32_t MBIG = std::numeric_limits<int32_t>::max();
constexpr int32_t MSEED = 161803398;
} // namespace

Random::Random(int32_t seed) {
    // The absolute value of the smallest int32 does not fit in int32, so MBIG is used for that
    // seed.
    int32_t subtraction = (seed == std::numeric_limits<int32_t>::min()) ? MBIG : std::abs(seed);
    int32_t mj = MSEED - subtraction;
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 fills each of slots 1 to 54 once: 21, 42, 8
        // and so on.
        int ii = (21 * i) % 55;
        seedArray_[static_cast<size_t>(ii)] = mk;
        mk = mj - mk;
        if (mk < 0) mk += MBIG;
        mj = seedArray_[static_cast<size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            int64_t v = static_cast<int64_t>(seedArray_[static_cast<size_t>(i)]) -
                        seedArray_[static_cast<size_t>(1 + (i + 30) % 55)];
            int32_t w = static_cast<int32_t>(v);
            if (w < 0) w += MBIG;
            seedArray_[static_cast<size_t>(i)] = w;
        }
    }
}

int32_t Random::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t ret = seedArray_[static_cast<size_t>(inext_)] - seedArray_[static_cast<size_t>(inextp_)];
    // Keeps the result below MBIG, so NextDouble stays under 1.
    if (ret == MBIG) --ret;
    if (ret < 0) ret += MBIG;
    seedArray_[static_cast<size_t>(inext_)] = ret;
    return ret;
}

int32_t Random::Next() { return InternalSample(); }

double Random::NextDouble() { return InternalSample() * (1.0 / MBIG); }

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
    // An empty range returns before sampling and does not advance the sequence.
    if (maxValue <= minValue) return minValue;
    int64_t range = static_cast<int64_t>(maxValue) - minValue;
    return static_cast<int32_t>(static_cast<int64_t>(NextDouble() * static_cast<double>(range)) + minValue);
}

} // namespace Nalvo2
