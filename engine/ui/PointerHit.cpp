/*
 * Walks the tree under each enabled root canvas and keeps the graphic that catches the point with
 * the highest rank. Ranks compare as tuples, so overlay outweighs sorting layer and layer
 * outweighs sorting order. Visit carries one counter through the recursion, so among equal ranks
 * the graphic visited later wins. Each canvas fills its own candidate, and those winners are then
 * compared by rank alone.
 */
#include "engine/ui/PointerHit.h"

#include <tuple>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

struct Candidate {
    Graphic* graphic = nullptr;
    std::tuple<int, int, int> rank{}; // overlay, sorting layer, sorting order
    int order = -1;                   // hierarchy draw order within the canvas tree
};

// The canvas whose sorting decides for `c`: itself when it overrides or is a root, else its parent's.
const Canvas* SortingCanvas(const Canvas* c) {
    while (c && !c->isRootCanvas() && !c->overrideSorting()) c = Canvas::Of(c->transform()->parent());
    return c;
}

void Visit(Transform* t, Vector2 screen, const Camera* camera, std::tuple<int, int, int> rootRank, int& order,
           Candidate& best) {
    GameObject* o = t->gameObject();
    if (!o->activeInHierarchy()) return;
    for (Graphic* g : o->GetComponents<Graphic>()) {
        ++order;
        if (!g->CatchesPointer(screen, camera)) continue;
        const Canvas* sorting = SortingCanvas(g->canvas());
        std::tuple<int, int, int> rank = rootRank;
        // A nested canvas that overrides sorting brings its own layer and order but keeps the
        // root's overlay flag, so it can't rise above or sink below the root's group.
        if (sorting && !sorting->isRootCanvas())
            rank = {std::get<0>(rootRank), SortingLayers::ValueOf(sorting->sortingLayerName()), sorting->sortingOrder()};
        if (!best.graphic || rank > best.rank || (rank == best.rank && order > best.order)) best = {g, rank, order};
    }
    for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i), screen, camera, rootRank, order, best);
}

} // namespace

Graphic* FindTopmostGraphic(Vector2 screen) {
    Candidate best;
    for (Canvas* c : World::Current().FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !c->isRootCanvas()) continue;
        std::tuple<int, int, int> rank{c->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                                       SortingLayers::ValueOf(c->sortingLayerName()), c->sortingOrder()};
        int order = -1;
        Candidate inCanvas;
        Visit(c->transform(), screen, c->eventCamera(), rank, order, inCanvas);
        // The counter restarts for each canvas, so order means nothing between two canvases; on
        // equal rank the one found first stays.
        if (inCanvas.graphic && (!best.graphic || inCanvas.rank > best.rank)) best = inCanvas;
    }
    return best.graphic;
}

} // namespace engine
