#pragma once
// Helpers for records' to_json/from_json: every field is written under its declared name, and
// reading fills only the members present, so the others keep their constructed values. A member
// of the wrong type throws, and the record as a whole then reads as nothing. A number (or an
// entry of a list or set of numbers) goes through the one checked conversion: one that is not a
// whole number in range for an integer field, or a finite one in range for a floating field,
// leaves the field at its default with a log line naming it.
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/recipes/JsonNumber.h"

namespace Root {

inline void RequireObject(const nlohmann::json& j, const char* record) {
    if (!j.is_object()) throw std::invalid_argument(std::string(record) + ": expected a JSON object");
}

namespace json_fields {

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class T, class C, class A>
struct IsSet<std::set<T, C, A>> : std::true_type {};

template <class T>
constexpr bool IS_NUMBER = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

inline void LogBadValue(const std::string& field, const nlohmann::json& value, const char* wanted) {
    std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    engine::Debug::LogWarning("Record field \"" + field + "\": " + shown + " is not " + wanted + "; read as the default");
}

// False, logged, when the number is out of T's kind and range; `out` is then left alone.
template <class T>
bool ReadNumber(const nlohmann::json& value, const std::string& field, T& out) {
    if (!value.is_number()) throw std::invalid_argument(field + ": expected a number");
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> n{};
        if (!ReadNumber(value, field, n)) return false;
        out = static_cast<T>(n);
        return true;
    } else {
        if (const auto n = engine::NumberOf<T>(value)) {
            out = *n;
            return true;
        }
        LogBadValue(field, value, std::is_integral_v<T> ? "a whole number in range" : "a finite number in range");
        return false;
    }
}

template <class T>
void ReadNumbers(const nlohmann::json& value, const std::string& field, T& out) {
    if (!value.is_array()) throw std::invalid_argument(field + ": expected a list");
    T read;
    std::size_t index = 0;
    for (const nlohmann::json& entry : value) {
        typename T::value_type item{};
        const bool ok = ReadNumber(entry, field + "[" + std::to_string(index++) + "]", item);
        // A list keeps its length (a bad entry reads as the entry's default); a set drops it.
        if constexpr (IsSet<T>::value) {
            if (ok) read.insert(item);
        } else {
            read.push_back(item);
        }
    }
    out = std::move(read);
}

} // namespace json_fields

template <class T>
void ReadField(const nlohmann::json& j, const char* name, T& field) {
    const auto found = j.find(name);
    if (found == j.end()) return;
    if constexpr (json_fields::IS_NUMBER<T>) {
        json_fields::ReadNumber(*found, name, field);
    } else if constexpr (json_fields::IsList<T>::value || json_fields::IsSet<T>::value) {
        if constexpr (json_fields::IS_NUMBER<typename T::value_type>) json_fields::ReadNumbers(*found, name, field);
        else found->get_to(field);
    } else {
        found->get_to(field);
    }
}

} // namespace Root

// For a field list written as X(field) X(field) ...; `j` and `data` are the record's JSON and value.
#define GLIMMER_JSON_WRITE(field) j[#field] = data.field;
#define GLIMMER_JSON_READ(field) ::Root::ReadField(j, #field, data.field);

// Defines to_json and from_json of a record in the current namespace from its field list.
#define GLIMMER_JSON_RECORD(Type, FIELDS)                 \
    void to_json(nlohmann::json& j, const Type& data) {   \
        j = nlohmann::json::object();                     \
        FIELDS(GLIMMER_JSON_WRITE)                        \
    }                                                     \
    void from_json(const nlohmann::json& j, Type& data) { \
        ::Root::RequireObject(j, #Type);                  \
        FIELDS(GLIMMER_JSON_READ)                         \
    }
