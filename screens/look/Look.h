#pragma once
// The interface's one look, written once in "Config/Look": colours, type sizes, sprite recipes,
// icon recipes and small templates by name. Layouts refer to an entry as "@Name"; an object with
// "base": "@Name" is that entry with the object's own keys laid over it (objects merged deeply).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector.h"
#include "engine/recipes/JsonRead.h"

namespace Nalvo2 {

class Look {
public:
    static constexpr const char* PATH = "Config/Look";

    // `value` with every reference replaced; an unknown name is a problem and stays as written.
    static nlohmann::json Resolve(const nlohmann::json& value, engine::Problems& problems);
    // A colour entry, or white (logged) when there is none by that name.
    static engine::Color ColorOf(const std::string& name);
    // The entries, read on first use (empty, logged, when the file is missing).
    static const nlohmann::json& Entries();
    // Reads the file again at the next use (a test that changed the asset root).
    static void Reload();
};

} // namespace Nalvo2
