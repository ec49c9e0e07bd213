#pragma once
// The one preference store of the process and the cipher layer over it, as the stores of the
// services hub use them. The program opens the player's files in the data folder at start;
// anything that asks before that (a test, a tool) gets a store that lives in memory.
#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "services/SecurityPrefs.h"

namespace Root {

class PrefsHost {
public:
    // The store file and its key file in the data folder, which is created when missing. When
    // the folder cannot be used the store lives in memory for this run; false, with a log line.
    static bool OpenDataFolder();
    // A fresh store in memory with a fresh key: what tests start from.
    static void OpenInMemory();

    // The current store, opened in memory on first use when nothing was opened.
    static engine::PlayerPrefs& Prefs();
    static SecurityPrefs& Security();
    static bool IsPersistent();

    // Saves and lets go of the files (the end of the program).
    static void Close();
};

} // namespace Root
