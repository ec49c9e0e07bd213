/*
 * Splits a text into trimmed, comment-free lines up front, then serves them through one read
 * position that only moves forward. The IsHasNext methods look ahead without moving it.
 */
#include "gameplay/text/FileText.h"

#include <charconv>

namespace Tavik {
namespace {

// Line ends are not listed because the constructor has already split at them.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a minus but no plus sign, and reports a number out of int range through ec.
    // It stops at the first foreign character, so "12a" is caught by ptr != end.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

FileText::FileText(std::string_view textData) {
    size_t start = 0;
    while (true) {
        const size_t cut = textData.find_first_of("\r\n", start);
        std::string_view piece = textData.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        // The comment goes before trimming, so "5 # rows" becomes "5". A line holding only a
        // comment becomes empty and is skipped by the non-empty reads.
        piece = piece.substr(0, piece.find('#'));
        m_Lines.emplace_back(Trim(piece));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
}

std::optional<std::string> FileText::ReadNextLine(bool isNotEmpty) {
    if (isNotEmpty) return ReadNextLineNotEmpty();
    // Past the end this is an empty string, not none, so only IsHasNextLine tells the end from an
    // empty line.
    if (m_LineReadCount >= static_cast<int>(m_Lines.size())) return std::string();
    return m_Lines[m_LineReadCount++];
}

std::optional<std::string> FileText::ReadNextLineNotEmpty() {
    while (m_LineReadCount < static_cast<int>(m_Lines.size())) {
        const std::string& line = m_Lines[m_LineReadCount++];
        if (!line.empty()) return line;
    }
    return std::nullopt;
}

bool FileText::IsHasNextLine(bool isNotEmpty) const {
    if (isNotEmpty) return IsHasNextLineNotEmpty();
    return m_LineReadCount < static_cast<int>(m_Lines.size());
}

bool FileText::IsHasNextLineNotEmpty() const {
    for (size_t i = static_cast<size_t>(m_LineReadCount); i < m_Lines.size(); ++i)
        if (!m_Lines[i].empty()) return true;
    return false;
}

std::optional<int> FileText::ReadNextInt(std::string_view what, std::string& error) {
    const std::optional<std::string> line = ReadNextLineNotEmpty();
    if (!line) {
        error = "the text ends before the " + std::string(what);
        return std::nullopt;
    }
    // The line is consumed even when it does not parse.
    std::optional<int> value = ParseInt(*line);
    if (!value) error = "the " + std::string(what) + " is no whole number: \"" + *line + "\"";
    return value;
}

} // namespace Tavik
