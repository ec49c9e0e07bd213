#include <gtest/gtest.h>

#include "services/LogSafe.h"

using Root::MaskId;
using Root::ReplyForLog;

TEST(LogSafe, IdsKeepTheirEndsOnly) {
    EXPECT_EQ(MaskId("10000000000001"), "10**********01");
    EXPECT_EQ(MaskId("abcdef"), "******");
    EXPECT_EQ(MaskId(""), "<none>");
}

TEST(LogSafe, RepliesShowPrintableTextAndEscapeEveryOtherByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"true", "true"},
        {"1700000000", "1700000000"},
        {"line\nnext", "line\\x0anext"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string("\xff\xfe\0z", 4), "\\xff\\xfe\\x00z"},
        {"back\\slash", "back\\x5cslash"},
        {std::string(130, 'a'), std::string(120, 'a') + "... (130 bytes)"},
    };
    for (const auto& [reply, shown] : cases) EXPECT_EQ(ReplyForLog(reply), shown);
}
