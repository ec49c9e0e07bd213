#pragma once
// Helpers for records' to_json/from_json: every field is written under its declared name, and
// reading fills only the members present, so the others keep their constructed values. A
// member of the wrong type throws, and the record as a whole then reads as nothing.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Root {

inline void RequireObject(const nlohmann::json& j, const char* record) {
    if (!j.is_object()) throw std::invalid_argument(std::string(record) + ": expected a JSON object");
}

template <class T>
void ReadField(const nlohmann::json& j, const char* name, T& field) {
    const auto found = j.find(name);
    if (found != j.end()) found->get_to(field);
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
