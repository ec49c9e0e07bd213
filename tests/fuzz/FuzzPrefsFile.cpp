// The preference store's file: opened whatever its bytes, every value read, one written and saved.
#include <filesystem>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = fuzz::Scratch() / "prefs";
    std::filesystem::remove_all(folder); // files moved aside by the last input
    const auto file = fuzz::WriteScratch("prefs/prefs.sqlite3", fuzz::Text(data, size));
    if (auto prefs = engine::PlayerPrefs::Open(file)) {
        for (const std::string& key : prefs->KeysStartingWith("")) {
            (void)prefs->GetInt(key);
            (void)prefs->GetFloat(key);
            (void)prefs->GetString(key);
        }
        prefs->SetInt("fuzz", 1);
        (void)prefs->Save();
    }
    return 0;
}
