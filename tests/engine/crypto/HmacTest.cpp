/*
 * Compares HMAC-SHA-256 results, written as lower-case hex, with published answers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hmac.h"

using namespace engine::crypto;

// Published test vectors (RFC 4231, cases 1 and 2).
TEST(HmacTest, KnownVectors) {
    // Both keys, of 20 and 4 bytes, are shorter than SHA-256's 64-byte block, so neither is hashed
    // down before use.
    const std::vector<unsigned char> key1(20, 0x0b);
    EXPECT_EQ(ToHex(HmacSha256(key1, "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    const std::string jefe = "Jefe";
    const std::vector<unsigned char> key2(jefe.begin(), jefe.end());
    EXPECT_EQ(ToHex(HmacSha256(key2, "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}
