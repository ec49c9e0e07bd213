/*
 * Checks the helpers that shorten ids and server replies for the log.
 */
#include <gtest/gtest.h>

#include "services/LogSafe.h"

using Root::MaskId;
using Root::ReplyForLog;

TEST(LogSafe, IdsKeepTheirEndsOnly) {
    // Fourteen characters stay fourteen; six are too few to show any.
    EXPECT_EQ(MaskId("10000000000001"), "10**********01");
    EXPECT_EQ(MaskId("abcdef"), "******");
    EXPECT_EQ(MaskId(""), "<none>");
}

TEST(LogSafe, RepliesShowTheirStatusAndLengthNeverTheirBody) {
    EXPECT_EQ(ReplyForLog(200, "true"), "HTTP 200, 4 bytes");
    EXPECT_EQ(ReplyForLog(404, "x"), "HTTP 404, 1 byte");
    // The escape sequence counts 4 bytes, the JSON 31.
    EXPECT_EQ(ReplyForLog(200, "\x1b[2J{\"email\":\"someone@example.org\"}"), "HTTP 200, 35 bytes");
}
