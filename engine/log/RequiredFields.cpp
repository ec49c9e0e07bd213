/*
 * Walks the whole list without stopping at the first unset field, so one run logs them all; an
 * empty list counts as set.
 */
#include "engine/log/RequiredFields.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {

bool CheckRequiredFields(std::string_view owner, std::initializer_list<RequiredField> fields) {
    bool all = true;
    for (const RequiredField& field : fields) {
        if (field.set) continue;
        Debug::LogError(std::string(owner) + ": " + std::string(field.name) + " is not set");
        all = false;
    }
    return all;
}

} // namespace engine
