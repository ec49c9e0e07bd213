#include "engine/render/SpriteGeometry.h"

namespace engine {
namespace {

// One strip along an axis: where it goes and which pixels it shows.
struct Span {
    float dest0, dest1, src0, src1;
};

// Borders (in units) that fit the length, shrunk together when they do not.
void FitBorders(float& a, float& b, float length) {
    if (a + b > length && a + b > 0.0f) {
        float k = length / (a + b);
        a *= k;
        b *= k;
    }
}

// The three strips of one axis; with `tile` the middle one is repeated at its natural size.
std::vector<Span> Spans(float start, float length, float srcLength, float borderLo, float borderHi, float ppu,
                        bool tile, bool* tooFine) {
    float lo = borderLo / ppu, hi = borderHi / ppu;
    FitBorders(lo, hi, length);
    std::vector<Span> spans;
    if (lo > 0.0f) spans.push_back({start, start + lo, 0.0f, borderLo});
    const float midStart = start + lo, midEnd = start + length - hi;
    const float srcMid0 = borderLo, srcMid1 = srcLength - borderHi;
    const float tileLength = (srcMid1 - srcMid0) / ppu;
    if (midEnd > midStart) {
        if (!tile || tileLength <= 0.0f) {
            spans.push_back({midStart, midEnd, srcMid0, srcMid1});
        } else if ((midEnd - midStart) / tileLength > static_cast<float>(MAX_TILES)) {
            *tooFine = true;
            spans.push_back({midStart, midEnd, srcMid0, srcMid1});
        } else {
            // A sliver left by rounding is no tile.
            const float sliver = tileLength * 1e-4f;
            for (int k = 0;; ++k) {
                float d0 = midStart + static_cast<float>(k) * tileLength;
                if (d0 >= midEnd - sliver) break;
                float d1 = d0 + tileLength >= midEnd - sliver ? midEnd : d0 + tileLength;
                // A last, partial tile shows the first part of the middle pixels.
                spans.push_back({d0, d1, srcMid0, srcMid0 + (d1 - d0) / tileLength * (srcMid1 - srcMid0)});
            }
        }
    }
    if (hi > 0.0f) spans.push_back({start + length - hi, start + length, srcLength - borderHi, srcLength});
    return spans;
}

} // namespace

std::vector<SpritePiece> BuildSpritePieces(const Sprite& sprite, SpriteDrawMode mode, Rect area, float pixelsPerUnit,
                                           bool fillCenter) {
    std::vector<SpritePiece> pieces;
    if (area.width <= 0.0f || area.height <= 0.0f || pixelsPerUnit <= 0.0f) return pieces;
    const Rect src = sprite.rect();
    if (mode == SpriteDrawMode::Simple) {
        pieces.push_back({src, area});
        return pieces;
    }
    const SpriteBorder& b = sprite.border();
    const bool tile = mode == SpriteDrawMode::Tiled;
    bool tooFine = false;
    std::vector<Span> columns = Spans(area.x, area.width, src.width, b.left, b.right, pixelsPerUnit, tile, &tooFine);
    std::vector<Span> rows = Spans(area.y, area.height, src.height, b.bottom, b.top, pixelsPerUnit, tile, &tooFine);
    if (tooFine) { // never both axes at their finest: draw the whole as sliced
        columns = Spans(area.x, area.width, src.width, b.left, b.right, pixelsPerUnit, false, &tooFine);
        rows = Spans(area.y, area.height, src.height, b.bottom, b.top, pixelsPerUnit, false, &tooFine);
    }
    const float midX0 = b.left, midX1 = src.width - b.right;
    const float midY0 = b.bottom, midY1 = src.height - b.top;
    pieces.reserve(columns.size() * rows.size());
    for (const Span& r : rows) {
        for (const Span& c : columns) {
            bool centre = c.src0 >= midX0 && c.src1 <= midX1 && r.src0 >= midY0 && r.src1 <= midY1 && !b.IsZero();
            if (centre && !fillCenter) continue;
            pieces.push_back({Rect::MinMaxRect(c.src0, r.src0, c.src1, r.src1),
                              Rect::MinMaxRect(c.dest0, r.dest0, c.dest1, r.dest1)});
        }
    }
    return pieces;
}

} // namespace engine
