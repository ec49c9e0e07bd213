#pragma once
// The 32 object layers and masks over them. Layers 0, 1, 2, 4 and 5 carry the engine's built-in
// names; the game names its own layers (walls, bricks, items...) when it starts.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int LAYER_COUNT = 32;
    static constexpr int DEFAULT_LAYER = 0;
    static constexpr int IGNORE_RAYCAST_LAYER = 2;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The bit of one layer; 0 for a layer outside 0..31.
    static constexpr int Bit(int layer) {
        return layer >= 0 && layer < LAYER_COUNT ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }
    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer that is not built in; false (and a log line) otherwise. "" removes the name.
    static bool SetLayerName(int layer, std::string name);
};

} // namespace engine
