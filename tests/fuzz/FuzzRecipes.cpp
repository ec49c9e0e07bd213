// Sprite, shape and sound recipes and object templates; a shape that reads is drawn small, a
// sound is made at a low rate, so the drawing and the synthesis see every recipe that reads.
#include <nlohmann/json.hpp>

#include "engine/art/Rasterizer.h"
#include "engine/art/ShapeRecipe.h"
#include "engine/art/SoundRecipe.h"
#include "engine/art/Synthesizer.h"
#include "engine/assets/Assets.h"
#include "engine/recipes/RecipeLibrary.h"
#include "engine/recipes/SpriteRecipe.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    engine::Assets::SetRoot(fuzz::Scratch().string()); // recipes named by path find nothing
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const nlohmann::json value = nlohmann::json::parse(fuzz::Text(data + 1, size - 1), nullptr, false);
    if (value.is_discarded()) return 0;
    engine::Problems problems;
    switch (data[0] % 4) {
    case 0: (void)engine::ReadSpriteRecipe(value, "fuzz", problems); break;
    case 1: {
        engine::RecipeLibrary library;
        (void)library.Template(value, "fuzz", problems);
        break;
    }
    case 2:
        if (auto shape = engine::ReadShapeRecipe(value, "fuzz")) (void)engine::RasterizeShape(*shape, 1.0f, 12, 12);
        break;
    default:
        if (auto sound = engine::ReadSoundRecipe(value, "fuzz")) (void)engine::SynthesizeSound(*sound, 800);
        break;
    }
    return 0;
}
