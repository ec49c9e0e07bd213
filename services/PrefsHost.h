#pragma once
// The one preference store of the process and the cipher layer over it, as the stores of the
// services hub use them. The program opens the player's files in the data folder at start;
// anything that asks before that (a test, a tool) gets a store that lives in memory.
#include <memory>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "services/SecurityPrefs.h"

namespace Root {

class PrefsHost {
public:
    // The store file and its key file in the data folder, which is created when missing. When
    // the folder cannot be used the store lives in memory for this run; false, with a log line.
    // A key that opens none of the sealed entries is an error: they are kept, and copied aside.
    static bool OpenDataFolder();
    // A fresh store in memory with a fresh key: what tests start from.
    static void OpenInMemory();

    // The current store, opened in memory on first use when nothing was opened.
    static engine::PlayerPrefs& Prefs();
    static SecurityPrefs& Security();
    static bool IsPersistent();
    // What the player should be told about their saved data: why it is not being saved, or that
    // the sealed records could not be opened. Empty when all is well.
    static std::string Notice();

    // Saves and lets go of the files (the end of the program).
    static void Close();
};

} // namespace Root
