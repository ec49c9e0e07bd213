/*
 * Collects the renderers one camera draws and sorts them back to front, so that later entries
 * cover earlier ones when drawn in list order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

std::vector<Renderer*> BuildDrawList(const Camera& camera) {
    struct Entry {
        Renderer* renderer;
        int layer;
        int order;
        float z;
    };
    std::vector<Entry> entries;
    // The sort keys are copied once per renderer, so the comparison reads plain values.
    for (Renderer* r : World::Current().FindObjectsOfType<Renderer>()) {
        if (!r->enabled() || !camera.DrawsLayer(r->gameObject()->layer())) continue;
        entries.push_back({r, r->sortingLayerValue(), r->sortingOrder(), r->transform()->position().z});
    }
    // Ties on all three keys keep the search order, which an unstable sort could shuffle from
    // frame to frame.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z; // the camera looks along +z: larger z is farther
    });
    std::vector<Renderer*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.renderer);
    return out;
}

} // namespace engine
