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
    std::string folderProblem;
    std::string keyProblem;
};

Host& State() {
    static Host host;
    return host;
}

void Install(std::unique_ptr<engine::PlayerPrefs> prefs, const engine::crypto::SecretKey& key) {
    Host& host = State();
    host.folderProblem.clear();
    host.keyProblem.clear();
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

// A key that opens none of the sealed entries (a new one made after the key file was deleted,
// or another installation's) would silently reset the wallet and progress. The entries stay
// where they are, under names no other key writes, and a copy of the file is put aside first.
void CheckSealedEntries(const std::filesystem::path& keyFile) {
    Host& host = State();
    const SecurityPrefs::EntryCount count = host.security->CountEntries();
    if (count.stored == 0 || count.opened > 0) return;
    std::string kept = "they stay in the store unread";
    if (host.prefs->IsPersistent())
        if (auto copy = host.prefs->CopyAside("unopened")) kept += ", and a copy of the store is at " + copy->string();
    engine::Debug::LogError("Secure store: the key in " + keyFile.string() + " opens none of the " +
                            std::to_string(count.stored) +
                            " sealed entries (wallet, progress); it is missing or not the key they were sealed with. " +
                            kept + "; the protected records start from defaults");
    host.keyProblem = "The saved wallet and progress could not be unlocked (the key file is missing or changed); "
                      "they are kept";
}

} // namespace

bool PrefsHost::OpenDataFolder() {
    if (!engine::DataFolder::Ensure()) {
        engine::Debug::LogError("Preferences: no usable data folder; this run keeps its data in memory only");
        OpenInMemory();
        State().folderProblem = "no usable data folder";
        return false;
    }
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::Open(engine::DataFolder::PrefsDatabasePath());
    const bool persistent = prefs->IsPersistent();
    Install(std::move(prefs), SecureStoreKey::Load(engine::DataFolder::SecureKeyPath()));
    CheckSealedEntries(engine::DataFolder::SecureKeyPath());
    return persistent;
}

// The player's words for it; the log has the technical reason.
std::string PrefsHost::Notice() {
    const Host& host = State();
    std::string notice;
    if (!host.folderProblem.empty())
        notice = "Progress is not being saved: there is no usable data folder";
    else if (host.prefs && !host.prefs->Problem().empty())
        notice = host.prefs->WillTryAgain() ? "Progress is not being saved right now; the game keeps trying"
                                            : "The saved progress could not be read; this session is not saved";
    if (!host.keyProblem.empty()) notice += (notice.empty() ? "" : "\n") + host.keyProblem;
    return notice;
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
