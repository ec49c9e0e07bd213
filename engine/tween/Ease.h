#pragma once
// Named easing functions: the shape a tween follows from its start value (0) to its end value (1).
// The numbers are those authored records carry, so a stored ease reads back as the same curve.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Unset = 0, // the library's default ease
    Linear = 1,
    InSine = 2, OutSine = 3, InOutSine = 4,
    InQuad = 5, OutQuad = 6, InOutQuad = 7,
    InCubic = 8, OutCubic = 9, InOutCubic = 10,
    InQuart = 11, OutQuart = 12, InOutQuart = 13,
    InQuint = 14, OutQuint = 15, InOutQuint = 16,
    InExpo = 17, OutExpo = 18, InOutExpo = 19,
    InCirc = 20, OutCirc = 21, InOutCirc = 22,
    InElastic = 23, OutElastic = 24, InOutElastic = 25,
    InBack = 26, OutBack = 27, InOutBack = 28,
    InBounce = 29, OutBounce = 30, InOutBounce = 31,
};

// How a tween with more than one loop plays its next loop.
enum class LoopType {
    Restart = 0, // every loop runs from the start values to the end values
    Yoyo = 1,    // loops alternate forwards and backwards
};

// The eased fraction for a time fraction t; t is clamped to [0, 1], and every ease gives exactly 0 at
// 0 and exactly 1 at 1 (Back and Elastic overshoot in between). Unset evaluates as Linear.
float EvaluateEase(Ease ease, float t);

// "OutQuad" -> Ease::OutQuad; none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
// 6 -> Ease::OutQuad; none outside the enumeration.
std::optional<Ease> EaseFromNumber(int number);
std::string_view EaseName(Ease ease);

} // namespace engine
