/*
 * Computes easing curves and converts eases to and from names and numbers. EvaluateEase settles
 * the ends itself and passes just the times strictly between 0 and 1 to the formulas in Evaluate,
 * some of which rely on that range. The name and number lookups share the NAMES table, whose
 * positions are the enum values.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// Float arithmetic throughout: an ease needs no more, and it runs for every tween every frame.
constexpr float PI = 3.14159265358979323846f;
constexpr float BACK = 1.70158f;             // overshoot of the Back eases (about 10%)
constexpr float BACK_IN_OUT = BACK * 1.525f; // the same overshoot spread over both halves
constexpr float ELASTIC_PERIOD = 2.0f * PI / 3.0f;
constexpr float ELASTIC_IN_OUT_PERIOD = 2.0f * PI / 4.5f;

float Pow2(float x) { return x * x; }
float Pow3(float x) { return x * x * x; }
float Pow4(float x) { return Pow2(x * x); }
float Pow5(float x) { return Pow4(x) * x; }

// Four parabolas of equal steepness, each shifted to its own low point. As n is d squared, the
// first reaches 1 at t = 1/d, and the later ones also meet at 1. For t = 0.5 the second applies: t
// becomes about -0.045 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine: return std::sin(t * PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return Pow2(t);
    // The Out forms of the power eases are the In forms turned around, 1 - f(1 - t): here 0.25
    // gives 1 - 0.5625 = 0.4375.
    case Ease::OutQuad: return 1.0f - Pow2(1.0f - t);
    // The leading factor doubles with each power (2, 4, 8, 16) so that the first half ends at 0.5,
    // where the second half takes over.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * Pow2(t) : 1.0f - Pow2(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InCubic: return Pow3(t);
    case Ease::OutCubic: return 1.0f - Pow3(1.0f - t);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * Pow3(t) : 1.0f - Pow3(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InQuart: return Pow4(t);
    case Ease::OutQuart: return 1.0f - Pow4(1.0f - t);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * Pow4(t) : 1.0f - Pow4(-2.0f * t + 2.0f) / 2.0f;
    case Ease::InQuint: return Pow5(t);
    case Ease::OutQuint: return 1.0f - Pow5(1.0f - t);
    case Ease::InOutQuint: return t < 0.5f ? 16.0f * Pow5(t) : 1.0f - Pow5(-2.0f * t + 2.0f) / 2.0f;
    // Near t = 0 this tends to 2^-10, about 0.001, and not to 0; EvaluateEase supplies the exact
    // start.
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    // The circle formulas need t within [0, 1], or the root would be taken of a negative number.
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - Pow2(t));
    case Ease::OutCirc: return std::sqrt(1.0f - Pow2(t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - Pow2(2.0f * t))) / 2.0f
                        : (std::sqrt(1.0f - Pow2(-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic: return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC_PERIOD) + 1.0f;
    case Ease::InOutElastic: {
        // At t = 0.5 the wave is sin(-PI/2) = -1, so both branches give 0.5 and join without a
        // jump.
        float wave = std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT_PERIOD);
        if (t < 0.5f) return -std::exp2(20.0f * t - 10.0f) * wave / 2.0f;
        return std::exp2(-20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
    }
    // Negative until t passes BACK / (BACK + 1), about 0.63: this is the pull backwards before the
    // rise.
    case Ease::InBack: return (BACK + 1.0f) * Pow3(t) - BACK * Pow2(t);
    case Ease::OutBack: return 1.0f + (BACK + 1.0f) * Pow3(t - 1.0f) + BACK * Pow2(t - 1.0f);
    case Ease::InOutBack: {
        constexpr float c = BACK_IN_OUT;
        return t < 0.5f ? Pow2(2.0f * t) * ((c + 1.0f) * 2.0f * t - c) / 2.0f
                        : (Pow2(2.0f * t - 2.0f) * ((c + 1.0f) * (2.0f * t - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        // Each half is a bounce squeezed into half the time and height: t = 0.25 uses
        // OutBounce(0.5) and gives (1 - 0.765625) / 2, about 0.117.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached for a value outside the enumeration, which then behaves as Linear.
    return t;
}

// The position of a name is its ease's number, so a new ease must be added here at the same place
// as in the enum.
constexpr std::array<std::string_view, 32> NAMES = {
    "Unset",      "Linear",       "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad",  "InCubic",      "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",    "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",    "InOutCirc",    "InElastic", "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack",  "InBounce",     "OutBounce", "InOutBounce",
};

} // namespace

// A NaN time fails the first comparison and gives 0.
float EvaluateEase(Ease ease, float t) {
    // Exact ends: a finished tween lands on its end value whatever the formula's rounding.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Evaluate(ease, t);
}

// The match is exact, including case: "outquad" finds nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::optional<Ease> EaseFromNumber(int number) {
    if (number < 0 || number >= static_cast<int>(NAMES.size())) return std::nullopt;
    return static_cast<Ease>(number);
}

std::string_view EaseName(Ease ease) {
    // A negative value turns into a huge unsigned one, so the single bound check covers both
    // sides.
    auto i = static_cast<size_t>(ease);
    return i < NAMES.size() ? NAMES[i] : std::string_view("Unknown");
}

} // namespace engine
