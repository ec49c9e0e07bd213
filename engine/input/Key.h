#pragma once
// The keyboard keys the game reads, and their names as scripts and logs spell them
// ("A", "7", "Space", "Enter", "Escape", "Up", ...).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Up, Down, Left, Right,
};

inline constexpr int KEY_COUNT = static_cast<int>(Key::Right) + 1;

std::string KeyName(Key key);
// Names are matched exactly, letters upper case; none for any other text.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace engine
