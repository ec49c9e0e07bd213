/*
 * Checks sealing and opening of text with a secret key, and the making of keys. A sealed string is
 * laid out as nonce, ciphertext and tag, and it opens only with the same key and the same name it
 * was sealed under.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Cipher.h"

using namespace engine::crypto;

namespace {

SecretKey KeyOf(unsigned char fill) {
    std::array<unsigned char, SecretKey::SIZE> bytes;
    bytes.fill(fill);
    return SecretKey(bytes);
}

} // namespace

TEST(CipherTest, SealedTextOpensToTheSameBytes) {
    const SecretKey key = KeyOf(7);
    // The explicit length of 8 keeps the text after the embedded NUL. For the empty string the
    // sealed form is just nonce and tag.
    for (std::string plaintext : {std::string(), std::string("100"), std::string("with\0nul", 8), std::string(5000, 'x')}) {
        const auto sealed = Seal(key, plaintext, "name");
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->size(), NONCE_SIZE + plaintext.size() + TAG_SIZE);
        EXPECT_EQ(Open(key, *sealed, "name"), plaintext);
    }
}

TEST(CipherTest, SameTextSealsDifferentlyEachTime) {
    const SecretKey key = KeyOf(7);
    // A new nonce for each call makes equal texts look different once sealed.
    EXPECT_NE(Seal(key, "100", "n"), Seal(key, "100", "n"));
}

TEST(CipherTest, AnyChangeFailsToOpen) {
    const SecretKey key = KeyOf(7);
    const std::string sealed = *Seal(key, "Ruby=100", "name");
    // One flipped byte in each part: nonce, ciphertext, tag.
    for (std::size_t at : {std::size_t{0}, NONCE_SIZE + 2, sealed.size() - 1}) {
        std::string altered = sealed;
        altered[at] ^= 0x01;
        EXPECT_FALSE(Open(key, altered, "name")) << "byte " << at;
    }
    EXPECT_FALSE(Open(key, sealed.substr(0, sealed.size() - 1), "name"));
    // One byte short of a nonce plus a tag, so this cannot hold even an empty message and must be
    // refused by its length.
    EXPECT_FALSE(Open(key, sealed.substr(0, NONCE_SIZE + TAG_SIZE - 1), "name"));
    // The name is not stored, as the sealed size shows, but it is authenticated, so a value cannot
    // be opened under another name.
    EXPECT_FALSE(Open(key, sealed, "other name"));
    EXPECT_FALSE(Open(KeyOf(8), sealed, "name"));
}

TEST(CipherTest, DerivedKeysDifferByPurposeAndAreStable) {
    const SecretKey master = KeyOf(1);
    EXPECT_EQ(master.Derive("value"), master.Derive("value"));
    EXPECT_FALSE(master.Derive("value") == master.Derive("name"));
    EXPECT_FALSE(master.Derive("value") == master);
}

TEST(CipherTest, RandomKeysDiffer) {
    const auto a = SecretKey::Random();
    const auto b = SecretKey::Random();
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(*a == *b);
}
