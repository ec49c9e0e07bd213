/*
 * Reads a whole file in one go after checking its kind and size, so no buffer is allocated for a
 * file over the limit.
 */
#include "engine/device/TextFile.h"

#include <fstream>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {

std::optional<std::string> TextFile::Read(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Debug::LogWarning("No file " + file.string());
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > limit) {
        Debug::LogError("File " + file.string() + (error ? " unreadable: " + error.message() : " is too large"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // An empty file passes as a read of 0 bytes and gives an empty string, not none; a file that
    // shrank since the size check fails here.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        Debug::LogError("File " + file.string() + " could not be read");
        return std::nullopt;
    }
    return text;
}

} // namespace engine
