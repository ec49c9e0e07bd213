// A level text of the tile-map authoring tool, read alone and into a map of two tiles.
#include <string>
#include <vector>

#include "gameplay/text/LevelText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::string error;
    (void)Tavik::LevelText::Read(text, error);
    Tavik::TileCells map;
    (void)Tavik::ReadLevelTextInto(text, {"12-brick", "300-stone"}, map, error);
    return 0;
}
