#pragma once
// HMAC-SHA256: a keyed one-way hash, used where a name must not reveal what it stands for.
#include <array>
#include <span>
#include <string_view>

namespace engine::crypto {

using Digest = std::array<unsigned char, 32>;

Digest HmacSha256(std::span<const unsigned char> key, std::string_view data);

} // namespace engine::crypto
