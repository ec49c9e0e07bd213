/*
 * Stateless number helpers whose texts are built on NumberText. The longest path is
 * GetStringFormat, which splits off the fraction and lets its size choose between two decimals and
 * a whole number.
 */
#include "core/helpers/MathHelper.h"

#include <climits>
#include <cmath>

#include "core/helpers/NumberText.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {
namespace {

// Truncation toward zero, held inside the int range (a float beyond it has no fraction anyway).
int TruncateToInt(float v) {
    // 2147483648 is one above INT_MAX, and casting a float outside the int range is undefined, so
    // both ends are caught first. NaN passes both tests and must be ruled out by the caller.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

int MathHelper::ClampInt(int value, int min, int max) {
    if (value < min) value = min;
    if (max < value) value = max;
    return value;
}

std::string MathHelper::LogVector(engine::Vector3 v) {
    return "(" + NumberText::Float(v.x) + "; " + NumberText::Float(v.y) + "; " + NumberText::Float(v.z) + ")";
}

bool MathHelper::IsEqual(engine::Vector3 a, engine::Vector3 b, bool isLog) {
    bool equal = true;
    auto check = [&](float p, float q, const char* axis) {
        // 0 and -0 count as equal, while NaN differs even from itself.
        if (p == q) return;
        equal = false;
        if (isLog)
            engine::Debug::Log(std::string("wrong ") + axis + " : " + NumberText::Float(p) + " ; " + NumberText::Float(q));
    };
    check(a.x, b.x, "x");
    check(a.y, b.y, "y");
    check(a.z, b.z, "z");
    return equal;
}

std::string MathHelper::GetStringFormat(float number) {
    if (!std::isfinite(number)) return NumberText::Float(number);
    const int whole = TruncateToInt(number);
    const float fraction = std::fabs(number) < 2147483648.0f ? number - static_cast<float>(whole) : 0.0f;
    const float hundredths = fraction * 100.0f;
    // 3.5 leaves 50 hundredths and reads "3.50"; 3.05 leaves about 5 and reads "3".
    if (static_cast<int>(hundredths) >= 10) return NumberText::Grouped(number, 2);
    return NumberText::Grouped(static_cast<long long>(whole));
}

engine::Vector3 MathHelper::RoundVector(engine::Vector3 v, int /*digits*/) { return v; }

} // namespace Nalvo2
