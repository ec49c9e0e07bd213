#include "services/SecureStoreKey.h"

#include <stdexcept>

#include "engine/crypto/KeyFile.h"
#include "engine/log/Debug.h"

namespace Root {

engine::crypto::SecretKey SecureStoreKey::Load(const std::filesystem::path& keyFile) {
    if (auto key = engine::crypto::KeyFile::LoadOrCreate(keyFile)) return *key;
    engine::Debug::LogError("Secure store: no usable key file at " + keyFile.string() +
                            "; secure values of this run will not be readable in the next one");
    if (auto key = engine::crypto::SecretKey::Random()) return *key;
    // Without a random source there is no key that would keep the values secret.
    throw std::runtime_error("no random source for the secure store key");
}

} // namespace Root
