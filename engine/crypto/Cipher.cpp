/*
 * Seals and opens texts with OpenSSL's GCM calls, which need a fixed order: key and nonce,
 * associated data, text, then the tag. Seal lays out its result in one buffer and Open cuts the
 * same layout apart again. Any failed step returns none, and Open gives out no text before the tag
 * has matched.
 */
#include "engine/crypto/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on every return path, early failures included.
CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// OpenSSL takes these lengths as int, so larger sizes are refused before a cast could change them.
bool FitsInt(std::size_t size) { return size <= static_cast<std::size_t>(INT_MAX) - TAG_SIZE - NONCE_SIZE; }

} // namespace

std::optional<std::string> Seal(const SecretKey& key, std::string_view plaintext, std::string_view associatedData) {
    if (!FitsInt(plaintext.size()) || !FitsInt(associatedData.size())) return std::nullopt;
    // A 5-byte plaintext gives 12 + 5 + 16 = 33 bytes: nonce at 0, ciphertext at 12, tag at 17.
    std::string sealed(NONCE_SIZE + plaintext.size() + TAG_SIZE, '\0');
    unsigned char* nonce = Bytes(sealed);
    unsigned char* body = nonce + NONCE_SIZE;
    // A fresh nonce for each call matters: GCM loses its protection when one nonce is used twice
    // with the same key. It also makes equal plaintexts seal to different texts.
    if (RAND_bytes(nonce, NONCE_SIZE) != 1) return std::nullopt;

    CipherContext context = NewContext();
    int length = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.Bytes().data(), nonce) != 1)
        return std::nullopt;
    // A null output pointer marks these bytes as associated data, which count towards the tag but
    // produce no output. They must go in before the text.
    if (!associatedData.empty() &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(associatedData), static_cast<int>(associatedData.size())) != 1)
        return std::nullopt;
    if (!plaintext.empty() &&
        EVP_EncryptUpdate(context.get(), body, &length, Bytes(plaintext), static_cast<int>(plaintext.size())) != 1)
        return std::nullopt;
    // GCM writes no further bytes here, but this call completes the tag, so it has to come before
    // the tag is fetched.
    if (EVP_EncryptFinal_ex(context.get(), body + plaintext.size(), &length) != 1) return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, body + plaintext.size()) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<std::string> Open(const SecretKey& key, std::string_view sealed, std::string_view associatedData) {
    // 28 bytes is the shortest sealed text, that of an empty plaintext; with less, the size
    // subtraction below would wrap around.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE || !FitsInt(sealed.size()) || !FitsInt(associatedData.size()))
        return std::nullopt;
    const std::string_view nonce = sealed.substr(0, NONCE_SIZE);
    const std::string_view body = sealed.substr(NONCE_SIZE, sealed.size() - NONCE_SIZE - TAG_SIZE);
    std::string tag(sealed.substr(sealed.size() - TAG_SIZE));
    std::string plaintext(body.size(), '\0');

    CipherContext context = NewContext();
    int length = 0;
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.Bytes().data(), Bytes(nonce)) != 1)
        return std::nullopt;
    if (!associatedData.empty() &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(associatedData), static_cast<int>(associatedData.size())) != 1)
        return std::nullopt;
    // The text written here is still unverified, so it must not be used before the final call
    // succeeds.
    if (!body.empty() &&
        EVP_DecryptUpdate(context.get(), Bytes(plaintext), &length, Bytes(body), static_cast<int>(body.size())) != 1)
        return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) != 1) return std::nullopt;
    // The tag check happens here: a changed byte anywhere ends in failure, not in altered text.
    if (EVP_DecryptFinal_ex(context.get(), Bytes(plaintext) + body.size(), &length) != 1) return std::nullopt;
    return plaintext;
}

} // namespace engine::crypto
