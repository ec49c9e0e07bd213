#pragma once
// A readable name of a C++ type for log lines and error texts ("int", "std::string",
// "engine::Transform"), not the compiler's mangled one.
#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

} // namespace engine
