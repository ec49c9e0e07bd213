// A level file as the game reads it from its assets folder.
#include "engine/assets/Assets.h"
#include "gameplay/levels/LevelData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    engine::Assets::SetRoot(fuzz::Scratch().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteScratch("Levels/Level 1.json", fuzz::Text(data, size));
    (void)Nalvo2::LoadLevelAsset("Levels/Level 1");
    return 0;
}
