/*
 * Builds and reads tokens laid out as prefix, user id, a dot, 16 hex digits of nonce, a dot and 16
 * hex digits of checksum. Reading measures back from the fixed-length tail, so both functions rely
 * on the same HEX_DIGITS and on a checksum taken over everything before the last dot.
 */
#include "server/tokens/SocialToken.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace server {
namespace {

constexpr std::string_view PREFIX = "sfb1.";
constexpr size_t HEX_DIGITS = 16;

// FNV-1a, 64 bits: stable across builds and machines, unlike std::hash.
uint64_t Checksum(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    char digits[HEX_DIGITS + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return digits;
}

bool IsUserId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

} // namespace

std::string MintSocialToken(std::string_view userId) {
    // One generator per thread, so concurrent calls need no lock.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    const std::string body = std::string(PREFIX) + std::string(userId) + "." + Hex(random());
    return body + "." + Hex(Checksum(body));
}

std::optional<std::string> SocialTokenUser(std::string_view token) {
    // The shortest token has 40 characters: 5 of prefix, 1 of id and two 17-character tails. This
    // test comes first because the unsigned subtractions below would wrap on shorter text.
    if (!token.starts_with(PREFIX) || token.size() < PREFIX.size() + 2 * (HEX_DIGITS + 1) + 1) return std::nullopt;
    const std::string_view body = token.substr(0, token.size() - HEX_DIGITS - 1);
    if (token[body.size()] != '.' || Hex(Checksum(body)) != token.substr(body.size() + 1)) return std::nullopt;
    const std::string_view user = body.substr(PREFIX.size(), body.size() - PREFIX.size() - HEX_DIGITS - 1);
    if (body[body.size() - HEX_DIGITS - 1] != '.' || !IsUserId(user)) return std::nullopt;
    return std::string(user);
}

} // namespace server
