#include "services/PrefsHost.h"

#include <stdexcept>

#include "engine/device/DataFolder.h"
#include "engine/log/Debug.h"
#include "services/SecureStoreKey.h"

namespace Root {
namespace {

struct Host {
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::unique_ptr<SecurityPrefs> security;
};

Host& State() {
    static Host host;
    return host;
}

void Install(std::unique_ptr<engine::PlayerPrefs> prefs, const engine::crypto::SecretKey& key) {
    Host& host = State();
    host.security.reset();
    host.prefs = std::move(prefs);
    host.security = std::make_unique<SecurityPrefs>(*host.prefs, key);
}

engine::crypto::SecretKey RunKey() {
    auto key = engine::crypto::SecretKey::Random();
    // Without a random source there is no key that would keep the values secret.
    if (!key) throw std::runtime_error("no random source for the secure store key");
    return *key;
}

} // namespace

bool PrefsHost::OpenDataFolder() {
    if (!engine::DataFolder::Ensure()) {
        engine::Debug::LogError("Preferences: no usable data folder; this run keeps its data in memory only");
        OpenInMemory();
        return false;
    }
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::Open(engine::DataFolder::PrefsDatabasePath());
    const bool persistent = prefs->IsPersistent();
    Install(std::move(prefs), SecureStoreKey::Load(engine::DataFolder::SecureKeyPath()));
    return persistent;
}

void PrefsHost::OpenInMemory() { Install(engine::PlayerPrefs::OpenInMemory(), RunKey()); }

engine::PlayerPrefs& PrefsHost::Prefs() {
    if (!State().prefs) OpenInMemory();
    return *State().prefs;
}

SecurityPrefs& PrefsHost::Security() {
    if (!State().security) OpenInMemory();
    return *State().security;
}

bool PrefsHost::IsPersistent() { return State().prefs && State().prefs->IsPersistent(); }

void PrefsHost::Close() {
    Host& host = State();
    if (host.prefs) host.prefs->Save();
    host.security.reset();
    host.prefs.reset();
}

} // namespace Root
