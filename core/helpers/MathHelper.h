#pragma once
// Small number helpers: an int clamp, vector texts and comparisons for the debug log, and the
// price-style number text.
#include <string>

#include "engine/math/Vector.h"

namespace Nalvo2 {

class MathHelper {
public:
    // min when value < min; then max when max < value (so with min > max the result is max).
    static int ClampInt(int value, int min, int max);
    // "(x; y; z)" with the plain float texts.
    static std::string LogVector(engine::Vector3 v);
    // Exact comparison of the three coordinates; with isLog each differing one is logged.
    static bool IsEqual(engine::Vector3 a, engine::Vector3 b, bool isLog);
    // Two grouped decimals when the hundredths part is at least 10 ("3.50", "1,234.56"), else the
    // truncated whole number grouped ("3", "1,234").
    static std::string GetStringFormat(float number);
    // Returns v unchanged.
    static engine::Vector3 RoundVector(engine::Vector3 v, int digits);
};

} // namespace Nalvo2
