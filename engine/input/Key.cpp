/*
 * Converts between keys and names by arithmetic on the enum's order: letters are 0 to 25, digits
 * 26 to 35 and the named keys 36 to 42.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {

// Must follow the enum's order from Space on; the assertions below check the counts, not the
// order.
constexpr std::array<std::string_view, 7> NAMED = {"Space", "Enter", "Escape", "Up", "Down", "Left", "Right"};
constexpr int FIRST_DIGIT = static_cast<int>(Key::Digit0);
constexpr int FIRST_NAMED = static_cast<int>(Key::Space);
static_assert(FIRST_DIGIT == 26 && FIRST_NAMED == FIRST_DIGIT + 10);
static_assert(FIRST_NAMED + static_cast<int>(NAMED.size()) == KEY_COUNT);

} // namespace

std::string KeyName(Key key) {
    const int k = static_cast<int>(key);
    if (k >= 0 && k < FIRST_DIGIT) return std::string(1, static_cast<char>('A' + k));
    if (k >= FIRST_DIGIT && k < FIRST_NAMED) return std::string(1, static_cast<char>('0' + k - FIRST_DIGIT));
    if (k >= FIRST_NAMED && k < KEY_COUNT) return std::string(NAMED[static_cast<size_t>(k - FIRST_NAMED)]);
    // A value outside the enum still gets a printable name, but KeyFromName does not turn it back.
    return "Key " + std::to_string(k);
}

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(name[0] - 'A');
    // "7" gives 26 + 7 = 33, which is Digit7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<Key>(FIRST_DIGIT + name[0] - '0');
    for (size_t i = 0; i < NAMED.size(); ++i)
        if (NAMED[i] == name) return static_cast<Key>(FIRST_NAMED + static_cast<int>(i));
    return std::nullopt;
}

} // namespace engine
