/*
 * Runs the recipes found in the asset folder through the real loaders, so that an unreadable asset
 * file fails a test. KeysUnder turns the files on disk into asset keys, and each test feeds those
 * keys to its loader, which means a new file is covered without an edit here. Sounds are also
 * synthesised, while sprites are only read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/art/ShapeRecipe.h"
#include "engine/art/SoundRecipe.h"
#include "engine/art/Synthesizer.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Asset keys ("Sprites/Obstacles/Stone") of every JSON file under a folder of the assets.
std::vector<std::string> KeysUnder(const std::string& folder) {
    std::vector<std::string> keys;
    const fs::path root = Assets::Root();
    // A missing folder gives an empty list; iterating over it would throw instead.
    if (!fs::is_directory(root / folder)) return keys;
    // A key is the path relative to the root without its extension: "Sounds/Ball Hit.json" under
    // the root becomes "Sounds/Ball Hit", with forward slashes on every platform.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            keys.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    return keys;
}

} // namespace

TEST(ArtAssetsTest, EverySoundRecipeSynthesises) {
    const std::vector<std::string> keys = KeysUnder("Sounds");
    EXPECT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        // A fresh capture for each key ties a logged complaint to the recipe being loaded, even
        // when the loader still returns one.
        LogCapture log;
        std::optional<SoundRecipe> recipe = LoadSoundRecipe(key);
        ASSERT_TRUE(recipe) << key;
        EXPECT_FALSE(log.Contains("Sound recipe")) << key;
        EXPECT_GT(recipe->Length(), 0.0f) << key;
        EXPECT_LT(recipe->Length(), 2.0f) << key << ": a one-shot is short";
        EXPECT_FALSE(SynthesizeSound(*recipe).empty()) << key;
    }
    EXPECT_TRUE(LoadSoundRecipe("Sounds/Ball Hit")); // the obstacles' hit sound
}

TEST(ArtAssetsTest, EverySpriteRecipeReads) {
    for (const std::string& key : KeysUnder("Sprites")) {
        LogCapture log;
        EXPECT_TRUE(LoadShapeRecipe(key)) << key;
    }
    for (const std::string& key : KeysUnder("SpriteHp")) {
        auto set = Assets::LoadJson(key);
        // This must hold before the loop indexes "sprites". Each entry is then loaded by a key of
        // the form file#name, such as "SpriteHp/Square#Square 1".
        ASSERT_TRUE(set && set->contains("sprites")) << key;
        for (const auto& entry : (*set)["sprites"])
            EXPECT_TRUE(LoadShapeRecipe(key + "#" + entry.value("name", std::string()))) << key;
    }
}
