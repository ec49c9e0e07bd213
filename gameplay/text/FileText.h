#pragma once
// The lines of an authored text with the comments cut: split at every carriage return and line
// feed (so a Windows line end also leaves an empty line), everything from '#' on dropped and
// each line trimmed. Read forwards, with or without the empty lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavik {

// A whole decimal integer, white space around it allowed; none for anything else (an empty
// piece, a word, a number that does not fit).
std::optional<int> ParseInt(std::string_view text);

class FileText {
public:
    explicit FileText(std::string_view textData);

    // isNotEmpty: as ReadNextLineNotEmpty; otherwise the line at the read position, empty or
    // not (an empty string once every line is read).
    std::optional<std::string> ReadNextLine(bool isNotEmpty);
    // The next non-empty line, moving past it; none when no such line remains.
    std::optional<std::string> ReadNextLineNotEmpty();
    bool IsHasNextLine(bool isNotEmpty) const;
    bool IsHasNextLineNotEmpty() const;
    // The next non-empty line as an integer; none (the reason in `error`) when the text ends
    // first or the line is no integer. `what` names the value in the reason.
    std::optional<int> ReadNextInt(std::string_view what, std::string& error);

    const std::vector<std::string>& Lines() const { return m_Lines; }
    int LineReadCount() const { return m_LineReadCount; }

private:
    std::vector<std::string> m_Lines;
    int m_LineReadCount = 0;
};

} // namespace Tavik
