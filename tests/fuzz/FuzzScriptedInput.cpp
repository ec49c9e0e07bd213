// A scripted input file (--input), read from the file as the game does.
#include "engine/input/ScriptedInput.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::WriteScratch("input.json", fuzz::Text(data, size));
    (void)engine::ScriptedInput::Load(file.string());
    return 0;
}
