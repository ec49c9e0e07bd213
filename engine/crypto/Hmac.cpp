#include "engine/crypto/Hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace engine::crypto {

Digest HmacSha256(std::span<const unsigned char> key, std::string_view data) {
    Digest digest{};
    unsigned int length = 0;
    const unsigned char* result =
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), &length);
    // Only a broken OpenSSL installation fails here; there is no sensible value to go on with.
    if (!result || length != digest.size()) throw std::runtime_error("HMAC-SHA256 failed");
    return digest;
}

} // namespace engine::crypto
