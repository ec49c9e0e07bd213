#pragma once
// The references a behaviour's scene recipe must set, checked once when the behaviour starts:
// each one left unset is logged as an error naming the behaviour and the field, so a wiring
// fault shows where it is made instead of as a silent early return later.
#include <initializer_list>
#include <string_view>

namespace engine {

struct RequiredField {
    std::string_view name;
    bool set;
};

// Logs "<owner>: <field> is not set" for each unset field; true when all are set.
bool CheckRequiredFields(std::string_view owner, std::initializer_list<RequiredField> fields);

} // namespace engine

// A field named as it is written: GLIMMER_REQUIRED(m_ParentBalls).
#define GLIMMER_REQUIRED(field) ::engine::RequiredField{#field, static_cast<bool>(field)}
