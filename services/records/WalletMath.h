#pragma once
// Wallet arithmetic that can neither overflow nor go below zero.
#include <cstdint>
#include <limits>
#include <string_view>

namespace Nalvo2 {

// `balance` + `amount`, held at the int range's top instead of wrapping; false, leaving the
// balance as it was, when a negative amount is more than the balance holds.
bool ApplyToBalance(std::int32_t& balance, std::int32_t amount);

// A stored amount that must not be negative: 0 instead, with a log line naming the record field.
std::int32_t NonNegative(std::int32_t value, std::string_view what);

} // namespace Nalvo2
