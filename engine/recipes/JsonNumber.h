#pragma once
// The one checked conversion of a JSON number to a C++ number, for every reader of records,
// levels, remote values and replies. An integer type takes a whole number within its range (a
// number written as 3.0 is whole); a floating type takes a finite number within its range. Any
// other value, including one of another kind, answers none: nothing is ever converted out of range.
// Only .cpp files include this: it brings the whole JSON library.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

template <class T>
std::optional<T> NumberOf(const nlohmann::json& value) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "a number type");
    if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            if (!std::in_range<T>(n)) return std::nullopt;
            return static_cast<T>(n);
        }
        if (value.is_number_integer()) {
            const auto n = value.get<std::int64_t>();
            if (!std::in_range<T>(n)) return std::nullopt;
            return static_cast<T>(n);
        }
        if (!value.is_number_float()) return std::nullopt;
        const double d = value.get<double>();
        // The bounds are powers of two, so they are exact as doubles: [lo, hi) is T's range.
        const double hi = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lo = std::is_signed_v<T> ? -hi : 0.0;
        if (!std::isfinite(d) || d != std::trunc(d) || d < lo || d >= hi) return std::nullopt;
        return static_cast<T>(d);
    } else {
        if (!value.is_number()) return std::nullopt;
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(d);
    }
}

} // namespace engine
