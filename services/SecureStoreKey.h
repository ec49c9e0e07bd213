#pragma once
// The key of the secure store: a per-installation random key in an owner-only file beside the
// preference database, or in the file a setting names.
#include <filesystem>

#include "engine/crypto/SecretKey.h"

namespace Root {

class SecureStoreKey {
public:
    // The key from `keyFile`, made there on first use. When no key file can be used, a key for
    // this run only, with a log line: secure values then do not outlive the run, and nothing
    // of an earlier run is overwritten.
    static engine::crypto::SecretKey Load(const std::filesystem::path& keyFile);
};

} // namespace Root
