/*
 * Builds the plain and the secure store over one preference file and tears them down again, so
 * that a test can play several runs of the game.
 */
#include "StoreFixture.h"

namespace glimmer_test {

std::string KindName(StoreKind kind) { return kind == StoreKind::Plain ? "Plain" : "Secure"; }

engine::crypto::SecretKey TestKey(unsigned char fill) {
    std::array<unsigned char, engine::crypto::SecretKey::SIZE> bytes;
    bytes.fill(fill);
    return engine::crypto::SecretKey(bytes);
}

Stores::Stores(std::filesystem::path file, engine::crypto::SecretKey key) : file(std::move(file)), key(key) { Open(); }

void Stores::Open() {
    prefs = engine::PlayerPrefs::Open(file);
    plain = std::make_unique<Root::PrefsStoreModule>(json, *prefs);
    security = std::make_unique<Root::SecurityPrefs>(*prefs, key);
    secure = std::make_unique<Root::SecurePrefsStoreModule>(json, *security);
}

// Releases the objects in the reverse of the order Open builds them, users before what they use. A
// second call finds prefs null and does nothing.
void Stores::Close() {
    if (prefs) prefs->Save();
    secure.reset();
    security.reset();
    plain.reset();
    prefs.reset();
}

void Stores::Reopen() {
    Close();
    Open();
}

Root::IDataService& Stores::Store(StoreKind kind) {
    if (kind == StoreKind::Plain) return *plain;
    return *secure;
}

} // namespace glimmer_test
