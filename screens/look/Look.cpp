/*
 * Supplies the shared look: named entries from one JSON file that layouts refer to as "@name" or
 * extend with a "base" key. Resolve walks a value recursively, swaps in the entries and lays an
 * object's own keys over its base with MergeOver. Faults go into the caller's problem list and
 * leave the value in question as it was. The file is read at first use and kept until Reload.
 */
#include "screens/look/Look.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {
namespace {

constexpr int MAX_DEPTH = 24; // looks nest a few levels; deeper means a loop of references

std::optional<nlohmann::json>& Cached() {
    static std::optional<nlohmann::json> entries;
    return entries;
}

// Objects merge key by key, the layout's own keys over the entry's, and children child by child
// (a layout can change a label inside a button); anything else replaces.
void MergeOver(nlohmann::json& under, const nlohmann::json& over) {
    // Unless both sides are objects there is nothing to merge, so the layout's value wins whole.
    if (!under.is_object() || !over.is_object()) {
        under = over;
        return;
    }
    for (auto it = over.begin(); it != over.end(); ++it) {
        if (!under.contains(it.key())) {
            under[it.key()] = it.value();
        } else if (it.key() == "children" && under[it.key()].is_array() && it.value().is_array()) {
            // Children pair up by position: one layout child over an entry's two changes the first
            // and keeps the second, and a third would be added at the end.
            nlohmann::json& kids = under[it.key()];
            for (size_t i = 0; i < it.value().size(); ++i) {
                if (i < kids.size())
                    MergeOver(kids[i], it.value()[i]);
                else
                    kids.push_back(it.value()[i]);
            }
        } else {
            MergeOver(under[it.key()], it.value());
        }
    }
}

// The depth grows with each reference followed and also with each step into an array or object.
// Two entries that refer to each other therefore stop here with a problem and don't recurse
// forever.
nlohmann::json ResolveAt(const nlohmann::json& value, engine::Problems& problems, int depth) {
    if (depth > MAX_DEPTH) {
        problems.push_back("look references nest deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return value;
    }
    const nlohmann::json& look = Look::Entries();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // A lone "@" is plain text, as it names nothing.
        if (text.size() < 2 || text[0] != '@') return value;
        const std::string name = text.substr(1);
        if (!look.contains(name)) {
            problems.push_back("the look has no \"" + name + "\"");
            return value;
        }
        // An entry can hold references of its own, so it is resolved too.
        return ResolveAt(look[name], problems, depth + 1);
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value) out.push_back(ResolveAt(item, problems, depth + 1));
        return out;
    }
    if (!value.is_object()) return value;
    nlohmann::json out = nlohmann::json::object();
    // The base goes in first so that the object's own keys can override it: a base with width 20
    // under an own width of 10 gives 10 and keeps the base's other keys. A base that isn't an
    // object is replaced whole.
    if (auto base = value.find("base"); base != value.end()) out = ResolveAt(*base, problems, depth + 1);
    nlohmann::json own = nlohmann::json::object();
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "base") own[it.key()] = ResolveAt(it.value(), problems, depth + 1);
    MergeOver(out, own);
    return out;
}

} // namespace

const nlohmann::json& Look::Entries() {
    std::optional<nlohmann::json>& entries = Cached();
    if (!entries) {
        auto loaded = engine::Assets::LoadJson(PATH);
        if (!loaded || !loaded->is_object()) {
            engine::Debug::LogError(std::string("Look: no look at ") + PATH + "; screens are drawn plain");
            // The empty object is kept as well, so a missing file is logged once and not at every
            // lookup.
            entries = nlohmann::json::object();
        } else {
            entries = std::move(*loaded);
        }
    }
    return *entries;
}

nlohmann::json Look::Resolve(const nlohmann::json& value, engine::Problems& problems) {
    return ResolveAt(value, problems, 0);
}

// Reads the entry as it stands, without following an "@" reference in it. A missing entry or one
// that doesn't parse gives white and a warning.
engine::Color Look::ColorOf(const std::string& name) {
    const nlohmann::json& look = Entries();
    if (auto it = look.find(name); it != look.end() && it->is_string())
        if (auto c = engine::ParseColor(it->get<std::string>())) return *c;
    engine::Debug::LogWarning("Look: no colour \"" + name + "\"");
    return engine::Color::white();
}

// References got from Entries are invalid after this.
void Look::Reload() { Cached().reset(); }

} // namespace Nalvo2
