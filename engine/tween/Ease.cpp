#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double BACK = 1.70158;            // overshoot of the Back eases (about 10%)
constexpr double BACK_IN_OUT = BACK * 1.525; // the same overshoot spread over both halves
constexpr double ELASTIC_PERIOD = 2.0 * PI / 3.0;
constexpr double ELASTIC_IN_OUT_PERIOD = 2.0 * PI / 4.5;

double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Evaluate(Ease ease, double t) {
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * PI / 2.0);
    case Ease::OutSine: return std::sin(t * PI / 2.0);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1.0) / 2.0;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2) / 2.0;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0 - std::pow(1.0 - t, 3);
    case Ease::InOutCubic: return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3) / 2.0;
    case Ease::InQuart: return std::pow(t, 4);
    case Ease::OutQuart: return 1.0 - std::pow(1.0 - t, 4);
    case Ease::InOutQuart: return t < 0.5 ? 8.0 * std::pow(t, 4) : 1.0 - std::pow(-2.0 * t + 2.0, 4) / 2.0;
    case Ease::InQuint: return std::pow(t, 5);
    case Ease::OutQuint: return 1.0 - std::pow(1.0 - t, 5);
    case Ease::InOutQuint: return t < 0.5 ? 16.0 * std::pow(t, 5) : 1.0 - std::pow(-2.0 * t + 2.0, 5) / 2.0;
    case Ease::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
        return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                       : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
    case Ease::InElastic:
        return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * ELASTIC_PERIOD);
    case Ease::OutElastic:
        return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * ELASTIC_PERIOD) + 1.0;
    case Ease::InOutElastic:
        return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * ELASTIC_IN_OUT_PERIOD)) / 2.0
                       : std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * ELASTIC_IN_OUT_PERIOD) / 2.0 + 1.0;
    case Ease::InBack: return (BACK + 1.0) * t * t * t - BACK * t * t;
    case Ease::OutBack: return 1.0 + (BACK + 1.0) * std::pow(t - 1.0, 3) + BACK * std::pow(t - 1.0, 2);
    case Ease::InOutBack:
        return t < 0.5 ? (std::pow(2.0 * t, 2) * ((BACK_IN_OUT + 1.0) * 2.0 * t - BACK_IN_OUT)) / 2.0
                       : (std::pow(2.0 * t - 2.0, 2) * ((BACK_IN_OUT + 1.0) * (t * 2.0 - 2.0) + BACK_IN_OUT) + 2.0) / 2.0;
    case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    return t;
}

constexpr std::array<std::string_view, 32> NAMES = {
    "Unset",      "Linear",       "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad",  "InCubic",      "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",    "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",    "InOutCirc",    "InElastic", "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack",  "InBounce",     "OutBounce", "InOutBounce",
};

} // namespace

float EvaluateEase(Ease ease, float t) {
    // Exact ends: a finished tween lands on its end value whatever the formula's rounding.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, t));
}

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
    auto i = static_cast<size_t>(ease);
    return i < NAMES.size() ? NAMES[i] : std::string_view("Unknown");
}

} // namespace engine
