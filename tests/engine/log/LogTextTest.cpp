// Text from outside in the log: escaped so it can neither fake a line nor drive the terminal.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/log/LogText.h"

using engine::PrintableForLog;

TEST(LogTextTest, PrintableTextStaysAndEveryOtherByteIsEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"true", "true"},
        {"1700000000", "1700000000"},
        {"line\nnext", "line\\x0anext"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string("\xff\xfe\0z", 4), "\\xff\\xfe\\x00z"},
        {"back\\slash", "back\\x5cslash"},
        {std::string(130, 'a'), std::string(120, 'a') + "... (130 bytes)"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(PrintableForLog(text), shown);
}

// Whatever a caller forgot to escape, the log itself writes no control byte to the terminal.
TEST(LogTextTest, TheDefaultLogWritesControlBytesEscaped) {
    std::ostringstream captured;
    std::streambuf* previous = std::cerr.rdbuf(captured.rdbuf());
    const engine::LogLevel minimum = engine::Debug::MinimumLevel();
    engine::Debug::SetMinimumLevel(engine::LogLevel::Info);
    engine::Debug::LogError("name \x1b]0;owned\x07\rfake line\nnext\x7f \xd0\xba");
    engine::Debug::SetMinimumLevel(minimum);
    std::cerr.rdbuf(previous);
    EXPECT_EQ(captured.str(), "error: name \\x1b]0;owned\\x07\\x0dfake line\\x0anext\\x7f \xd0\xba\n");
}
