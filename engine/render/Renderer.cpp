/*
 * Keeps one process-wide list of sorting layer names and maps local rects to world boxes. Set and
 * Reset replace the list and move a counter on; a renderer compares that counter with the one
 * stored beside its layer position and calls ValueOf again when they differ.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

// Starts at 1 and skips 0 on wrap-around, because a renderer stores 0 to mark its position as not
// looked up.
unsigned generation = 1;

} // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
    if (++generation == 0) generation = 1;
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

int SortingLayers::ValueOf(const std::string& name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // Set and Reset both keep "Default" in the list, so this second search finds an entry and the
    // index is valid.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

void SortingLayers::Reset() {
    Layers() = {"Default"};
    if (++generation == 0) generation = 1;
}

unsigned SortingLayers::Generation() { return generation; }

Bounds Renderer::WorldBoundsOf(Rect local, float z) const {
    const Transform* t = transform();
    if (!t) return Bounds(Vector3(local.center().x, local.center().y, z), Vector3(local.width, local.height, 0));
    Vector3 corners[4] = {{local.xMin(), local.yMin(), z},
                          {local.xMax(), local.yMin(), z},
                          {local.xMin(), local.yMax(), z},
                          {local.xMax(), local.yMax(), z}};
    // The box starts as a point on the first corner; starting from zero would pull the world
    // origin into it. All four corners are needed, since rotation can make any of them the
    // outermost.
    Vector3 first = t->TransformPoint(corners[0]);
    Bounds box(first, Vector3::zero());
    for (int i = 1; i < 4; ++i) box.Encapsulate(t->TransformPoint(corners[i]));
    return box;
}

} // namespace engine
