#pragma once
// The plain and the secure store over one preference file, reopened as a new run would.
#include <memory>
#include <string>

#include "engine/crypto/SecretKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/JsonDotNetModule.h"
#include "services/PrefsStoreModule.h"
#include "services/SecurePrefsStoreModule.h"
#include "services/SecureStoreKey.h"
#include "tests/support/TempDir.h"

namespace glimmer_test {

enum class StoreKind { Plain, Secure };

std::string KindName(StoreKind kind);

// A fixed key, so that a test run reads back what it wrote; the game's key comes from its key file.
engine::crypto::SecretKey TestKey(unsigned char fill = 0x42);

class Stores {
public:
    explicit Stores(std::filesystem::path file, engine::crypto::SecretKey key = TestKey());

    Root::IDataService& Store(StoreKind kind);
    Root::PrefsStoreModule& Plain() { return *plain; }
    Root::SecurePrefsStoreModule& Secure() { return *secure; }
    Root::SecurityPrefs& Security() { return *security; }
    engine::PlayerPrefs& Prefs() { return *prefs; }
    // Saves, closes and opens the file again.
    void Reopen();
    void Close();

private:
    void Open();

    std::filesystem::path file;
    engine::crypto::SecretKey key;
    Root::JsonDotNetModule json;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::unique_ptr<Root::PrefsStoreModule> plain;
    std::unique_ptr<Root::SecurityPrefs> security;
    std::unique_ptr<Root::SecurePrefsStoreModule> secure;
};

} // namespace glimmer_test
