#pragma once
// A per-installation secret kept in an owner-only file (mode 0600) as 64 hex digits, read with
// any spaces or line ends around them. The key never appears in the source or the log.
#include <filesystem>
#include <optional>

#include "engine/crypto/SecretKey.h"

namespace engine::crypto {

class KeyFile {
public:
    // The key stored at `path`, or a new random one written there when the file is missing.
    // A file whose content is not a key is moved aside (never overwritten) and replaced; a
    // file readable by others is made owner-only. None, with a log line, when the file can
    // be neither read nor created.
    static std::optional<SecretKey> LoadOrCreate(const std::filesystem::path& path);
};

} // namespace engine::crypto
