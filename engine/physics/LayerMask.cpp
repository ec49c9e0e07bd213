/*
 * Keeps one process-wide table of layer names, indexed by layer number, which name lookups scan
 * and masks are built from.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/log/Debug.h"

namespace engine {
namespace {

bool IsBuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

std::array<std::string, LayerMask::LAYER_COUNT>& Names() {
    // Built on the first call, so static initialisers elsewhere can already use it.
    static std::array<std::string, LayerMask::LAYER_COUNT> names = [] {
        std::array<std::string, LayerMask::LAYER_COUNT> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    // Names may repeat; the lowest layer wins.
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name gives -1, which Bit turns into 0; "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LAYER_COUNT || IsBuiltIn(layer)) {
        Debug::LogWarning("Layer " + std::to_string(layer) + " can't be named '" + name + "': only layers 3 and 6 to 31 take names");
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

} // namespace engine
