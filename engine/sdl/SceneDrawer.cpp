/*
 * Draws one frame of the world: cameras with render textures first, then the black surroundings,
 * the cameras on the screen, and last the overlay canvases. Each camera merges its renderers and
 * canvases into one sorted list, and every item ends up as quads or polygons on the shared
 * Painter. Mapping carries local points to target pixels on the way. The clip in force comes from
 * the mask stack, or from the camera's area when no mask is open, and is shared by all drawing
 * steps. Sprite, text and layer caches live across frames, and Draw closes each frame by dropping
 * cached layers that went unused.
 */
#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {

// From an object's local space to target pixels (bottom-left origin), through a camera or,
// for overlay canvases, straight (their world units are screen pixels). Transforms and the
// orthographic camera are affine, so the map is worked out once: an origin and two axes.
struct SceneDrawer::Mapping {
    Vector2 origin, axisX, axisY;

    // Maps three points and keeps the differences as axes, so later points cost no matrix work.
    // Without a transform the local point is taken as a world point at z 0.
    Mapping(const Transform* transform, const Camera* camera) {
        auto world = [&](Vector2 local) {
            const Vector3 w = transform ? transform->TransformPoint(local) : Vector3(local.x, local.y, 0.0f);
            return camera ? camera->WorldToScreenPoint(w).xy() : w.xy();
        };
        origin = world({0, 0});
        axisX = world({1, 0}) - origin;
        axisY = world({0, 1}) - origin;
    }
    Vector2 operator()(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // Target pixels per local unit along each axis.
    Vector2 Scale() const { return {axisX.magnitude(), axisY.magnitude()}; }
    // The order, counterclockwise from the bottom left, is the one Painter::Quad expects. The
    // flips in DrawSprite rely on it too.
    void Corners(Rect r, Vector2 out[4]) const {
        out[0] = (*this)({r.xMin(), r.yMin()});
        out[1] = (*this)({r.xMax(), r.yMin()});
        out[2] = (*this)({r.xMax(), r.yMax()});
        out[3] = (*this)({r.xMin(), r.yMax()});
    }
};

namespace {

// A piece's pixels within the sprite's texture (which may be drawn at a larger scale).
TextureRegion PieceRegion(const TextureRegion& whole, const Sprite& sprite, Rect source) {
    // Source rects count from the sprite's bottom left, regions from the texture's top left, so y
    // is turned over before scaling. For a 100x50 sprite held as a 200x100 texture, the piece {10,
    // 5, 20, 10} becomes x 20, y (50 - 15) * 2 = 70, 40 wide and 20 high.
    const Rect s = sprite.rect();
    const float kx = static_cast<float>(whole.width) / std::max(s.width, 1.0f);
    const float ky = static_cast<float>(whole.height) / std::max(s.height, 1.0f);
    TextureRegion r = whole;
    r.source = {source.x * kx, (s.height - source.yMax()) * ky, source.width * kx, source.height * ky};
    return r;
}

Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

// Where particle `rank` of those born together flies: spread evenly by the golden angle.
Vector2 ParticleDirection(long birth, int rank) {
    // The angle depends on nothing but birth and rank, so a particle gets the same direction every
    // frame without storing one. The factor 7 starts groups born at different moments at different
    // angles.
    const float angle = 2.3999632f * static_cast<float>(birth * 7 + rank);
    return {std::cos(angle), std::sin(angle)};
}

// The screen-aligned box around four points.
Rect BoxAround(const Vector2 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that don't meet give a width or height of zero, never a negative one. VisitCanvas tests
// for that to skip a mask's children.
Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

bool Overlaps(Rect a, Rect b) {
    // The comparisons are strict: rects that merely share an edge do not overlap.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Anchors count row by row from the top left, three to a row. Anchor 5 is column 2 and row 1,
// which gives shares of 1.0 across and 0.5 down: the right edge at half height.
float HorizontalShare(int anchor) { return static_cast<float>(anchor % 3) * 0.5f; }
float VerticalShare(int anchor) { return static_cast<float>(anchor / 3) * 0.5f; }

struct CanvasItem {
    Canvas* canvas;
    int layer, order;
    float z;
};

// Root canvases and nested ones that sort on their own, with their sort keys.
std::vector<CanvasItem> CanvasBatches() {
    std::vector<CanvasItem> out;
    for (Canvas* c : World::Current().FindObjectsOfType<Canvas>()) {
        // A nested canvas without its own sorting is left out here because VisitCanvas reaches it
        // while walking its parent's batch.
        if (!c->enabled() || (!c->isRootCanvas() && !c->overrideSorting())) continue;
        out.push_back({c, SortingLayers::ValueOf(c->sortingLayerName()), c->sortingOrder(), c->transform()->position().z});
    }
    return out;
}

// Whether a batch is drawn by this camera (null: on the screen after every camera).
bool DrawnBy(const Canvas& c, const Camera* camera) {
    // The root canvas decides for nested batches as well. A camera canvas with no camera assigned
    // falls back to being drawn like an overlay.
    const Canvas* root = c.rootCanvas();
    switch (root->renderMode()) {
    case RenderMode::ScreenSpaceOverlay: return camera == nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera() ? root->worldCamera() == camera : camera == nullptr;
    case RenderMode::WorldSpace: return camera && camera->DrawsLayer(root->gameObject()->layer());
    }
    return false;
}

// Whether a screen camera clears the whole screen, so clearing it first would be wasted.
bool CoveredByACamera(const std::vector<Camera*>& cameras, SDL_Rect screen) {
    // One camera has to cover the screen alone; two halves side by side don't count. A false
    // answer costs no more than an extra clear.
    for (const Camera* c : cameras) {
        if (c->targetTexture() || c->clearFlags() != CameraClearFlags::SolidColor) continue;
        const Rect r = c->pixelRect();
        if (r.x <= 0.0f && r.y <= 0.0f && r.xMax() >= static_cast<float>(screen.w) && r.yMax() >= static_cast<float>(screen.h))
            return true;
    }
    return false;
}

} // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer)
    : renderer_(renderer), painter_(renderer), textures_(renderer), text_(renderer, fonts_), targets_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneDrawer::Draw(SDL_Rect screen) {
    targets_.Purge();
    // Layers are marked unused here, marked used again in DrawCamera, and erased at the end of the
    // frame if still unmarked. A camera that is gone or no longer caches thus gives up its layer.
    for (auto& [id, slot] : layers_) slot.used = false;
    // Clearing loses no more than remembered sizes; labels still shown are fitted again when next
    // drawn.
    if (fits_.size() > 4096) fits_.clear(); // entries of labels long gone
    std::vector<Camera*> cameras = Camera::allCameras();
    // These go first so that a RawImage drawn later on the screen shows this frame's pixels
    // instead of the last frame's.
    for (Camera* c : cameras)
        if (c->targetTexture()) DrawCamera(*c, screen);

    // Black outside the screen; inside too unless a camera paints all of it.
    painter_.Flush();
    // The direct SDL calls below bypass the painter, hence the flush before them. Fills are placed
    // relative to the viewport and cut by the clip rect, so both are reset for the bars to be in
    // output pixels.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (CoveredByACamera(cameras, screen)) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // Top, bottom, left and right of the screen. With a 1920x1080 output and a 1440x1080
        // screen at x 240, the first two have no height and are skipped, and the other two are 240
        // wide.
        const SDL_Rect bars[4] = {{0, 0, w, screen.y},
                                  {0, screen.y + screen.h, w, h - screen.y - screen.h},
                                  {0, screen.y, screen.x, screen.h},
                                  {screen.x + screen.w, screen.y, w - screen.x - screen.w, screen.h}};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(renderer_);
    }
    for (Camera* c : cameras)
        if (!c->targetTexture()) DrawCamera(*c, screen);

    painter_.BeginTarget(nullptr, screen);
    baseClip_.reset();
    std::vector<CanvasItem> overlays;
    for (const CanvasItem& item : CanvasBatches())
        if (DrawnBy(*item.canvas, nullptr)) overlays.push_back(item);
    // Overlays sort by layer and order alone; z plays no part. The stable sort keeps equal ones in
    // the order CanvasBatches found them.
    std::stable_sort(overlays.begin(), overlays.end(), [](const CanvasItem& a, const CanvasItem& b) {
        return std::tie(a.layer, a.order) < std::tie(b.layer, b.order);
    });
    for (const CanvasItem& item : overlays) DrawCanvas(*item.canvas, nullptr);
    // Pending copies still refer to glyph and sprite textures, so they go out before the text and
    // texture caches end their frame.
    painter_.Flush();
    text_.EndFrame();
    textures_.EndFrame();
    std::erase_if(layers_, [](const auto& entry) { return !entry.second.used; });
}

void SceneDrawer::SetCaching(bool on) {
    cachedLayers_ = on;
    // Turning caching off frees the layers at once; turning it on builds new ones as cameras are
    // next drawn.
    if (!on) layers_.clear();
}

// The pointer is borrowed: it lasts until caching is turned off or a Draw passes in which the
// camera doesn't use its layer. Null when the camera has none.
const CachedLayer* SceneDrawer::LayerOf(const Camera& camera) const {
    auto it = layers_.find(camera.GetInstanceID());
    return it == layers_.end() ? nullptr : it->second.layer.get();
}

// Draws one camera into its render texture or the screen. The sorted items may be split in two: a
// lower part recorded for the cached layer, and the rest drawn directly on top. A render texture
// whose target can't be made skips the camera altogether.
void SceneDrawer::DrawCamera(Camera& camera, SDL_Rect screen) {
    const auto& rt = camera.targetTexture();
    if (rt) {
        SDL_Texture* target = targets_.Target(rt);
        if (!target) return;
        painter_.BeginTarget(target, SDL_Rect{0, 0, rt->width(), rt->height()});
    } else {
        painter_.BeginTarget(nullptr, screen);
    }
    const Rect area = camera.pixelRect();
    // The screen shows no transparency; a render texture keeps the background's alpha.
    Color bg = camera.backgroundColor();
    if (!rt) bg.a = 1.0f;
    const bool clears = camera.clearFlags() == CameraClearFlags::SolidColor;

    struct Item {
        int layer, order;
        float z;
        Renderer* renderer;
        Canvas* canvas;
    };
    std::vector<Item> items;
    for (Renderer* r : BuildDrawList(camera))
        items.push_back({r->sortingLayerValue(), r->sortingOrder(), r->transform()->position().z, r, nullptr});
    for (const CanvasItem& c : CanvasBatches())
        if (DrawnBy(*c.canvas, &camera)) items.push_back({c.layer, c.order, c.z, nullptr, c.canvas});
    // Within a layer and order, larger z is drawn first, so smaller z ends up on top. On a full
    // tie renderers stay below canvases, because they were added first and the sort is stable.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });
    auto draw = [&](const Item& item) {
        if (item.renderer) DrawRenderer(*item.renderer, camera);
        else DrawCanvas(*item.canvas, &camera);
    };

    // What lies below the cached order is recorded and kept in the camera's cached layer.
    size_t live = 0;
    CachedLayer* layer = nullptr;
    // Only a camera that clears the screen to a colour can use a layer, since the layer's picture
    // includes the background. The items are sorted, so those below the limit form a prefix and
    // `live` is its length. With a limit of (2, 5), items at (1, 9) and (2, 4) are inside, and (2,
    // 5) is the first one outside.
    if (camera.cachesBelow() && !rt && clears && cachedLayers_) {
        const int limitLayer = SortingLayers::ValueOf(camera.cachedBelowLayer()), limitOrder = camera.cachedBelowOrder();
        while (live < items.size() && std::tie(items[live].layer, items[live].order) < std::tie(limitLayer, limitOrder))
            ++live;
        LayerSlot& slot = layers_[camera.GetInstanceID()];
        if (!slot.layer) slot.layer = std::make_unique<CachedLayer>(renderer_);
        slot.used = true;
        layer = slot.layer.get();
    }
    // Turns the area over to SDL's top-left origin: in a target 600 high, an area from y 100 to
    // 300 starts at row 300.
    const SDL_Rect areaPixels{static_cast<int>(std::floor(area.x)),
                              static_cast<int>(std::floor(static_cast<float>(painter_.height()) - area.yMax())),
                              static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height))};
    baseClip_ = area;
    if (layer) {
        // The clip is set after recording starts, so that the recorded calls carry it. Recording
        // must end before Update and Show, or their drawing would be added to the list instead of
        // reaching the renderer. If Update returns false, the background and the recording are
        // drawn straight to the screen, so the picture is complete either way.
        painter_.Record(&layer->Begin());
        painter_.Clip(area);
        for (size_t i = 0; i < live; ++i) draw(items[i]);
        painter_.Record(nullptr);
        if (layer->Update(painter_, SDL_Point{painter_.width(), painter_.height()}, areaPixels, bg)) {
            painter_.BeginTarget(nullptr, screen);
            layer->Show(painter_, areaPixels);
        } else {
            painter_.BeginTarget(nullptr, screen);
            painter_.Clear(area, bg);
            painter_.Clip(area);
            painter_.Play(layer->recording());
        }
    } else if (clears) {
        painter_.Clear(area, bg);
    }
    painter_.Clip(area);
    // With a layer, the first `live` items are already on the screen; drawing them again would
    // double any translucent ones.
    for (size_t i = layer ? live : 0; i < items.size(); ++i) draw(items[i]);
    painter_.NoClip();
    baseClip_.reset();
}

std::optional<Rect> SceneDrawer::CurrentClip() const {
    // The innermost mask is enough: VisitCanvas has already intersected it with the outer masks
    // and the camera's area. No value means unlimited drawing.
    if (!masks_.empty()) return masks_.back();
    return baseClip_;
}

void SceneDrawer::ApplyClip() {
    if (auto clip = CurrentClip()) painter_.Clip(*clip);
    else painter_.NoClip();
}

void SceneDrawer::DrawRenderer(Renderer& renderer, const Camera& camera) {
    const Mapping map{renderer.transform(), &camera};
    if (auto* sr = dynamic_cast<SpriteRenderer*>(&renderer)) {
        if (!sr->sprite() || sr->color().a <= 0.0f) return;
        if (sr->drawMode() == SpriteDrawMode::Simple) {
            // One piece, the whole sprite over its rect (as BuildSpritePieces has it), with no list made.
            const Rect box = sr->localRect();
            if (box.width <= 0.0f || box.height <= 0.0f) return;
            const SpritePiece piece{sr->sprite()->rect(), box};
            // The box doubles as the mirror box, so a flip leaves a simple sprite in place and
            // just turns its picture.
            DrawSprite(*sr->sprite(), &piece, 1, true, map, sr->color(), sr->flipX(), sr->flipY(), box);
            return;
        }
        const std::vector<SpritePiece> pieces = sr->Pieces();
        DrawSprite(*sr->sprite(), pieces.data(), pieces.size(), false, map, sr->color(), sr->flipX(), sr->flipY(),
                   sr->localRect());
        return;
    }
    if (auto* mesh = dynamic_cast<TextMesh*>(&renderer)) {
        // Text units are font pixels, each `characterSize` local units wide.
        const float unit = mesh->characterSize();
        // Target pixels per text unit: at 100 pixels per local unit and a character size of 0.1,
        // text is laid out at 10. The negated test below also stops a NaN scale.
        const float k = map.Scale().y * unit;
        if (!(k > 0.0f)) return;
        TextLayoutSettings s;
        s.pixelsPerUnit = k;
        s.lineSpacing = mesh->lineSpacing();
        s.align = static_cast<TextAlign>(static_cast<int>(mesh->alignment()));
        const TextBlock block = text_.Layout(mesh->Runs(), s);
        const int anchor = static_cast<int>(mesh->anchor());
        // Moves the block so that its anchor lands on the object's origin. For the middle anchor,
        // 4, a 200x40 block gets its top left at (-100, 20), which centres it.
        const Vector2 topLeft{-HorizontalShare(anchor) * block.size.x, VerticalShare(anchor) * block.size.y};
        DrawTextBlock(block, map, topLeft, unit, 1.0f);
        return;
    }
    if (auto* ps = dynamic_cast<ParticleSystem*>(&renderer)) {
        // Positions are worked out afresh each frame from the system's present position, so moving
        // the system carries its living particles along. Its rotation and scale have no effect, as
        // the corners are mapped with no transform.
        const Vector3 origin = ps->transform()->position();
        const Mapping world{nullptr, &camera};
        const Sprite* sprite = ps->sprite().get();
        const float pixels = ps->main().startSize * world.Scale().x;
        const TextureRegion dot =
            sprite ? textures_.Get(*sprite, pixels / std::max(sprite->rect().width, 1.0f)) : textures_.Dot();
        long lastBirth = -1;
        int rank = 0;
        for (const Particle& p : ps->particles()) {
            // Particles born in the same moment are told apart by their order.
            const long birth = std::lround((ps->time() - p.age) * 1000.0f);
            rank = birth == lastBirth ? rank + 1 : 0;
            lastBirth = birth;
            const Vector2 at = origin.xy() + ParticleDirection(birth, rank) * (ps->main().startSpeed * p.age);
            const Vector2 half = Vector2{p.size.x, p.size.y} * 0.5f;
            // Fades evenly to nothing over the lifetime: at age 0.5 of 2 the alpha is multiplied
            // by 0.75. With a lifetime of zero or less the particle doesn't fade, which also
            // avoids the division.
            const float life = p.lifetime > 0.0f ? Mathf::Clamp01(1.0f - p.age / p.lifetime) : 1.0f;
            Vector2 c[4];
            world.Corners(Rect(at - half, half * 2.0f), c);
            painter_.Quad(dot, c, Faded(p.color, life));
        }
    }
}

void SceneDrawer::DrawCanvas(Canvas& canvas, const Camera* camera) {
    if (!canvas.gameObject()->activeInHierarchy()) return;
    VisitCanvas(*canvas.transform(), canvas, camera);
}

// Walks the tree depth first: an object's graphics, then its children over them in child order. An
// inactive object ends its whole branch.
void SceneDrawer::VisitCanvas(Transform& t, const Canvas& batch, const Camera* camera) {
    GameObject* o = t.gameObject();
    if (!o->activeInHierarchy()) return;
    // The batch's own canvas is exempt from this check; otherwise a nested canvas that sorts on
    // its own would never draw anything.
    if (&t != batch.transform())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->enabled() && c->overrideSorting()) return; // drawn as a batch of its own
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->enabled()) DrawGraphic(*g, camera);
    // The mask is looked up after the object's own graphics are drawn, so it limits just the
    // children. If several are enabled, the last one found counts.
    const RectMask2D* mask = nullptr;
    for (const RectMask2D* m : o->GetComponents<RectMask2D>())
        if (m->enabled() && m->rectTransform()) mask = m;
    if (mask) {
        const Mapping map{mask->rectTransform(), camera};
        Vector2 c[4];
        map.Corners(mask->rectTransform()->rect(), c);
        // Clipping works with upright rects, so a turned mask clips to the box around its corners.
        Rect area = BoxAround(c);
        if (auto outer = CurrentClip()) area = Intersect(area, *outer);
        masks_.push_back(area);
        ApplyClip();
    }
    if (!mask || (masks_.back().width > 0.0f && masks_.back().height > 0.0f))
        for (int i = 0; i < t.childCount(); ++i) VisitCanvas(*t.GetChild(i), batch, camera);
    // Each push needs this pop and a renewed clip, even when the children were skipped; otherwise
    // siblings would be drawn inside a mask that isn't theirs.
    if (mask) {
        masks_.pop_back();
        ApplyClip();
    }
}

void SceneDrawer::DrawText(const Text& text, const Mapping& map, float alpha) {
    const RectTransform* rt = text.rectTransform();
    const float k = map.Scale().y;
    if (!(k > 0.0f)) return;
    const Rect rect = rt->rect();
    const int anchor = static_cast<int>(text.alignment());
    TextLayoutSettings s;
    s.pixelsPerUnit = k;
    s.lineSpacing = text.lineSpacing();
    s.align = static_cast<TextAlign>(anchor % 3);
    if (text.horizontalOverflow() == HorizontalWrapMode::Wrap) s.wrapWidth = rect.width;
    int size = text.fontSize();
    if (text.resizeTextForBestFit()) {
        // Fitting lays the text out for the sizes it tries, so the result is kept per label and
        // reused while the text, box, scale and size limits compare equal. A remembered size of
        // zero or less counts as no result.
        FitMemo now{text.text(), rect.width, rect.height, k, text.resizeTextMinSize(), text.resizeTextMaxSize(), 0};
        FitMemo& memo = fits_[text.GetInstanceID()];
        if (memo.size > 0 && memo.text == now.text && memo.width == now.width && memo.height == now.height &&
            memo.pixelsPerUnit == now.pixelsPerUnit && memo.min == now.min && memo.max == now.max) {
            size = memo.size;
        } else {
            // Half a unit of slack: a size that fits exactly must not fail on rounding.
            size = text.DrawnFontSize([&](int candidate) {
                const TextBlock b = text_.Layout(text.RunsAtSize(candidate), s);
                return b.size.x <= rect.width + 0.5f && b.size.y <= rect.height + 0.5f;
            });
            now.size = size;
            memo = now;
        }
    }
    // Set only after the fit, so that the sizes tried are measured at their full height.
    if (text.verticalOverflow() == VerticalWrapMode::Truncate) s.maxHeight = rect.height;
    const TextBlock block = text_.Layout(text.RunsAtSize(size), s);
    // The shares divide the space left over. For a 200x50 rect at (-100, -25), an 80x20 block and
    // anchor 4, the top left is (-40, 10). A block larger than the rect makes the space negative,
    // so a centred one sticks out equally on both sides.
    const Vector2 topLeft{rect.x + (rect.width - block.size.x) * HorizontalShare(anchor),
                          rect.yMax() - (rect.height - block.size.y) * VerticalShare(anchor)};
    if (text.outlineWidth() > 0.0f && text.outlineColor().a > 0.0f) {
        // The same glyphs, tinted, at eight points around: a ring that keeps white digits
        // readable on the lightest fills.
        const float w = text.outlineWidth();
        // The factor is one over the square root of two, which puts the diagonal copies at the
        // same distance as the straight ones.
        const float d = w * 0.70710678f;
        const Vector2 around[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        const Color ring = text.outlineColor();
        for (const Vector2& o : around) DrawTextBlock(block, map, topLeft + o, 1.0f, alpha, &ring);
    }
    DrawTextBlock(block, map, topLeft, 1.0f, alpha);
}

void SceneDrawer::DrawTextBlock(const TextBlock& block, const Mapping& map, Vector2 topLeft, float unit, float alpha,
                               const Color* tint) {
    for (const TextPiece& piece : block.pieces) {
        // Layout rects are relative to the block's top left and in text units; `unit` turns the
        // sum into local units, and is 1 for canvas text.
        const Rect r{(topLeft.x + piece.rect.x) * unit, (topLeft.y + piece.rect.y) * unit, piece.rect.width * unit,
                     piece.rect.height * unit};
        Vector2 c[4];
        map.Corners(r, c);
        // A tint replaces the colour but keeps the piece's own transparency: a ring of alpha 0.8
        // around a piece of 0.5 is drawn at 0.4, before `alpha` is applied.
        const Color colour = tint ? tint->WithAlpha(tint->a * piece.color.a) : piece.color;
        painter_.Quad(piece.region, c, Faded(colour, alpha));
    }
}

void SceneDrawer::DrawGraphic(Graphic& graphic, const Camera* camera) {
    RectTransform* rt = graphic.rectTransform();
    if (!rt) return;
    const Mapping map{rt, camera};
    // Graphics wholly outside a mask are skipped before any layout or texture work. With no mask
    // open, cutting is left to the painter's clip.
    if (auto clip = CurrentClip(); clip && !masks_.empty()) {
        Vector2 c[4];
        map.Corners(rt->rect(), c);
        if (!Overlaps(BoxAround(c), *clip)) return;
    }
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        // Text pieces bring their own colours, so the canvas group's alpha is passed along
        // separately.
        DrawText(*text, map, CanvasGroup::AlphaAt(rt));
        return;
    }
    const Color color = graphic.EffectiveColor();
    if (color.a <= 0.0f) return;
    if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
        // Plain white, tinted by the graphic's colour, stands in when there is no texture or
        // nothing has been drawn into it yet.
        TextureRegion region = textures_.White();
        SDL_Texture* pixels = targets_.Find(raw->texture().get());
        if (pixels) {
            const float w = static_cast<float>(raw->texture()->width()), h = static_cast<float>(raw->texture()->height());
            // The uv rect counts from the bottom left, the source from the top left. On a texture
            // 100 high, {0, 0.5, 1, 0.5} gives y 0 and height 50, the upper half.
            const Rect uv = raw->uvRect();
            region = {pixels, raw->texture()->width(), raw->texture()->height(),
                      SDL_FRect{uv.x * w, (1.0f - uv.yMax()) * h, uv.width * w, uv.height * h}};
        }
        Vector2 c[4];
        map.Corners(rt->rect(), c);
        // A render texture's pixels change under the same call: a cached layer draws it every frame.
        painter_.Quad(region, c, color, pixels != nullptr);
        return;
    }
    auto* image = dynamic_cast<Image*>(&graphic);
    if (!image) return;
    const Sprite* sprite = image->sprite().get();
    const std::vector<SpritePiece> pieces = image->Pieces();
    const Vector2 k = map.Scale();
    // Target pixels per sprite pixel, judged by the first piece: 2 units wide at 50 pixels per
    // unit from 100 source pixels gives 1. The lower bound avoids dividing by zero.
    const float scale = pieces.empty() ? 1.0f : pieces[0].dest.width * k.x / std::max(pieces[0].source.width, 1e-3f);
    const TextureRegion whole = sprite ? textures_.Get(*sprite, scale) : textures_.White();
    if (image->type() == ImageType::Filled) {
        const std::vector<Vector2> polygon = image->FillPolygon();
        const Rect area = pieces.empty() ? rt->rect() : pieces[0].dest;
        if (polygon.size() < 3 || area.width <= 0.0f || area.height <= 0.0f) return;
        std::vector<Vector2> points, uv;
        for (Vector2 p : polygon) {
            points.push_back(map(p));
            // Each point's place within the undistorted picture, so a partial fill cuts the image
            // and doesn't squeeze it. In an area from -50 to 50, a point at x 0 gets 0.5.
            uv.push_back({(p.x - area.x) / area.width, (p.y - area.y) / area.height});
        }
        painter_.Polygon(whole, points, uv, color);
        return;
    }
    if (!sprite) {
        Vector2 c[4];
        map.Corners(rt->rect(), c);
        painter_.Quad(whole, c, color);
        return;
    }
    DrawSprite(*sprite, pieces.data(), pieces.size(), image->type() == ImageType::Simple, map, color, false, false,
               rt->rect());
}

// Tries three ways in turn: one whole picture at the exact drawn size, the pieces composed into
// one picture, and finally a quad for each piece. The first two give the painter a single quad.
void SceneDrawer::DrawSprite(const Sprite& sprite, const SpritePiece* pieceList, size_t count, bool simple,
                             const Mapping& map, Color color, bool flipX, bool flipY, Rect mirrorBox) {
    if (count == 0) return;
    const std::span<const SpritePiece> pieces(pieceList, count);
    Rect whole = pieces[0].dest;
    for (const SpritePiece& p : pieces) whole = Rect::MinMaxRect(std::min(whole.xMin(), p.dest.xMin()), std::min(whole.yMin(), p.dest.yMin()),
                                                                 std::max(whole.xMax(), p.dest.xMax()), std::max(whole.yMax(), p.dest.yMax()));
    // Also protects the divisions by `whole` further down, and stops NaN sizes.
    if (!(whole.width > 0.0f) || !(whole.height > 0.0f)) return;
    // A flip mirrors the drawn box within `mirrorBox`, and its pixels with it.
    auto mirrored = [&](Rect r) {
        // In a mirror box from 0 to 10, a rect from 1 to 4 moves to 6 to 9.
        if (flipX) r.x = mirrorBox.xMin() + mirrorBox.xMax() - r.xMax();
        if (flipY) r.y = mirrorBox.yMin() + mirrorBox.yMax() - r.yMax();
        return r;
    };
    auto corners = [&](Rect r, Vector2 c[4]) {
        map.Corners(mirrored(r), c);
        // The mirrored rect gives the place; swapping corners turns the picture inside it. An
        // uneven sliced sprite needs both, or its pieces would move without being mirrored
        // themselves.
        if (flipX) std::swap(c[0], c[1]), std::swap(c[2], c[3]);
        if (flipY) std::swap(c[0], c[3]), std::swap(c[1], c[2]);
    };
    Vector2 c[4];
    corners(whole, c);
    const SDL_Point size = Painter::DrawnSize(c);
    if (simple && pieces.size() == 1) {
        const TextureRegion picture = textures_.Exact(sprite, size.x, size.y);
        painter_.Quad(PieceRegion(picture, sprite, pieces[0].source), c, color);
        return;
    }
    // Sliced and tiled sprites: the pieces composed once into a picture of the drawn size.
    if (pieces.size() <= MAX_COMPOSED_PIECES && size.x > 0 && size.y > 0) {
        const float spriteHeight = sprite.rect().height;
        const float kx = static_cast<float>(size.x) / whole.width, ky = static_cast<float>(size.y) / whole.height;
        std::vector<PixmapPart> parts;
        float scale = 0.0f;
        for (const SpritePiece& p : pieces) {
            PixmapPart part;
            part.sourceX = p.source.x;
            part.sourceY = spriteHeight - p.source.yMax();
            part.sourceWidth = p.source.width;
            part.sourceHeight = p.source.height;
            // Edges are rounded, not widths, so neighbours meet with no gap or overlap. A box 10
            // wide drawn over 25 pixels with cuts at 3 and 7 has edges at 0, 8, 18 and 25, so
            // widths of 8, 10 and 7; rounding each width would add up to 26.
            part.x = static_cast<int>(std::lround((p.dest.xMin() - whole.xMin()) * kx));
            part.width = static_cast<int>(std::lround((p.dest.xMax() - whole.xMin()) * kx)) - part.x;
            // Rows count down from the top of the picture, so y is measured from yMax.
            part.y = static_cast<int>(std::lround((whole.yMax() - p.dest.yMax()) * ky));
            part.height = static_cast<int>(std::lround((whole.yMax() - p.dest.yMin()) * ky)) - part.y;
            // Pieces rounded away to nothing are dropped; they would also upset the scale below.
            if (part.width <= 0 || part.height <= 0 || !(part.sourceWidth > 0.0f) || !(part.sourceHeight > 0.0f)) continue;
            // The sprite is drawn at the scale of its least stretched piece: the corners of a sliced one.
            const float k = std::min(static_cast<float>(part.width) / part.sourceWidth,
                                     static_cast<float>(part.height) / part.sourceHeight);
            scale = scale > 0.0f ? std::min(scale, k) : k;
            parts.push_back(part);
        }
        const TextureRegion picture = textures_.Composed(sprite, parts, size.x, size.y, scale);
        if (picture.texture) {
            painter_.Quad(picture, c, color);
            return;
        }
    }
    // Reached when there are too many pieces, the drawn size is zero in a direction, or no
    // composed picture came back. The pieces then share one texture, scaled to suit the first of
    // them.
    const Vector2 k = map.Scale();
    const float scale = pieces[0].dest.width * k.x / std::max(pieces[0].source.width, 1e-3f);
    const TextureRegion shared = textures_.Get(sprite, scale);
    for (const SpritePiece& piece : pieces) {
        Vector2 pc[4];
        corners(piece.dest, pc);
        painter_.Quad(PieceRegion(shared, sprite, piece.source), pc, color);
    }
}

} // namespace engine
