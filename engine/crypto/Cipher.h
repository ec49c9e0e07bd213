#pragma once
// Authenticated encryption (AES-256-GCM). A sealed text is nonce (12 bytes) + ciphertext +
// tag (16 bytes); opening fails on any change to it, to the associated data or to the key.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/SecretKey.h"

namespace engine::crypto {

constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

// The associated data is not stored; it binds the sealed text to its context (its key name).
// None only when the random source or the cipher itself fails.
std::optional<std::string> Seal(const SecretKey& key, std::string_view plaintext, std::string_view associatedData);
std::optional<std::string> Open(const SecretKey& key, std::string_view sealed, std::string_view associatedData);

} // namespace engine::crypto
