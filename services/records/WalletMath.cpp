/*
 * Does wallet sums in 64 bits, so two 32-bit amounts cannot overflow before the result is checked.
 */
#include "services/records/WalletMath.h"

#include <string>

#include "engine/log/Debug.h"

namespace Nalvo2 {

bool ApplyToBalance(std::int32_t& balance, std::int32_t amount) {
    const std::int64_t result = static_cast<std::int64_t>(balance) + amount;
    if (result < 0) return false;
    // Only the top needs clamping here: 2147483647 + 5 stays at 2147483647, while 3 + -5 has
    // already returned false.
    balance = static_cast<std::int32_t>(std::min<std::int64_t>(result, std::numeric_limits<std::int32_t>::max()));
    return true;
}

std::int32_t NonNegative(std::int32_t value, std::string_view what) {
    if (value >= 0) return value;
    engine::Debug::LogWarning("Stored " + std::string(what) + " " + std::to_string(value) + " is negative; read as 0");
    return 0;
}

} // namespace Nalvo2
