#pragma once
// A boxed value as the event bus carries it: the sender of a raise and each element of its
// parameter array. Reading an element as the wrong type, or one that is missing, throws
// ParamError; the bus catches that per listener, logs it and skips only that handler.
#include <any>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/log/TypeName.h"

namespace Nalvo2 {

class ParamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A mark unique to each type that needs no complete type to take: the event table names its
// parameters' types by declaration only.
template <class T>
inline constexpr char TYPE_MARK = 0;

class Box {
public:
    Box() = default;
    Box(std::nullptr_t) {}
    Box(const char* text) : value_(std::string(text)), mark_(&TYPE_MARK<std::string>) {}
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Box>>>
    Box(T&& value) : value_(std::forward<T>(value)), mark_(&TYPE_MARK<std::decay_t<T>>) {}

    bool IsNull() const { return !value_.has_value(); }
    template <class T>
    bool Is() const { return std::any_cast<T>(&value_) != nullptr; }
    template <class T>
    const T* TryGet() const { return std::any_cast<T>(&value_); }
    const std::type_info& type() const { return value_.type(); }
    // &TYPE_MARK<T> of the boxed value's type T; null when empty.
    const void* TypeMark() const { return mark_; }

    template <class T>
    const T& As() const {
        if (const T* v = TryGet<T>()) return *v;
        throw ParamError(std::string("value is ") + (IsNull() ? "null" : engine::TypeName(value_.type())) + ", not " +
                         engine::TypeName(typeid(T)));
    }

private:
    std::any value_;
    const void* mark_ = nullptr;
};

using Params = std::vector<Box>;

// The element at `index`, read as T; throws ParamError when missing or of another type.
template <class T>
const T& Param(const Params& params, size_t index) {
    if (index >= params.size())
        throw ParamError("missing parameter " + std::to_string(index) + " of " + std::to_string(params.size()));
    try {
        return params[index].As<T>();
    } catch (const ParamError& e) {
        throw ParamError("parameter " + std::to_string(index) + ": " + e.what());
    }
}

// The element at `index` when present and of type T.
template <class T>
std::optional<T> TryParam(const Params& params, size_t index) {
    if (index >= params.size()) return std::nullopt;
    if (const T* v = params[index].TryGet<T>()) return *v;
    return std::nullopt;
}

} // namespace Nalvo2
