#pragma once
// What every run of the game does around its frames, the program's and an in-process headless
// game's alike: the input before the scenes start, and the orderly end.
#include "app/Options.h"

namespace app {

// Pointer and key input (from the file of --input when given) and the interface's pointer
// routing, installed after the runtime is reset. False when the input file can't be used.
bool InstallInput(const Options& options);
// Whether the scripted input of this run still has events to play (false without one).
bool ScriptHasEvents();

// The end of a run: no web reply may reach the game while it is torn down, then the quit hooks
// write the records, and the stores are flushed and closed.
void EndRun();

} // namespace app
