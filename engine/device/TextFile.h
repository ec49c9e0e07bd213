#pragma once
// Whole small text files (records, levels, settings), read with a size limit so a damaged or
// wrong file cannot take the program's memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class TextFile {
public:
    static constexpr std::size_t DEFAULT_LIMIT = 8 * 1024 * 1024;

    // The file's bytes, or none with a log line when it is missing, unreadable or too large.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit = DEFAULT_LIMIT);
};

} // namespace engine
