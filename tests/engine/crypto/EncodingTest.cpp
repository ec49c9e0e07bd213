/*
 * Checks that Base64 and hex text turn back into the same bytes and that malformed text gives no
 * value.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Encoding.h"

using namespace engine::crypto;

TEST(EncodingTest, Base64RoundTripsAndRejectsNonCanonicalText) {
    const std::string samples[] = {"", "f", "fo", "foo", "foob", std::string("\0\xff\x10", 3)};
    for (const std::string& bytes : samples) EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");

    // Zm9vYh== differs from the valid Zm9vYg== only in spare bits that carry no data, so accepting
    // it would give one value two spellings.
    const char* rejected[] = {"Zm9vYg=", "Zm9v!g==", " Zm9v", "Zm9vYh==", "Zm9v\n", "===="};
    for (const char* text : rejected) EXPECT_FALSE(Base64Decode(text)) << text;
}

TEST(EncodingTest, HexRoundTripsAndRejectsBadDigits) {
    const std::vector<unsigned char> bytes = {0x00, 0xab, 0xff};
    EXPECT_EQ(ToHex(bytes), "00abff");
    EXPECT_EQ(FromHex("00ABff"), bytes);
    EXPECT_FALSE(FromHex("abc"));
    EXPECT_FALSE(FromHex("zz"));
}
