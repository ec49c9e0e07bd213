/*
 * Fills keys from random bytes or from an HMAC of another key, and wipes the buffers that held
 * them.
 */
#include "engine/crypto/SecretKey.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "engine/crypto/Hmac.h"

namespace engine::crypto {

SecretKey::SecretKey(std::span<const unsigned char, SIZE> bytes) {
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

// OPENSSL_cleanse is used because a compiler may drop a plain memset on an object about to die.
SecretKey::~SecretKey() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }

std::optional<SecretKey> SecretKey::Random() {
    SecretKey key;
    if (RAND_bytes(key.bytes_.data(), static_cast<int>(key.bytes_.size())) != 1) return std::nullopt;
    return key;
}

SecretKey SecretKey::Derive(std::string_view purpose) const {
    // The same key and purpose give the same result each time, so derived keys need no storing.
    Digest digest = HmacSha256(bytes_, purpose);
    SecretKey derived(digest);
    OPENSSL_cleanse(digest.data(), digest.size());
    return derived;
}

bool SecretKey::operator==(const SecretKey& other) const {
    // Takes the same time wherever the keys differ, so timing does not tell how many leading bytes
    // match.
    return CRYPTO_memcmp(bytes_.data(), other.bytes_.data(), SIZE) == 0;
}

} // namespace engine::crypto
