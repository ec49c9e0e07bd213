/*
 * Resamples rectangles of one pixmap into rectangles of another with bilinear filtering. Each
 * target pixel centre is mapped back into the source, the four pixels around it are mixed with
 * premultiplied alpha, and the result is turned back to straight alpha. Parts are written in order
 * and overwrite what is there without blending, so a later one wins where they overlap. Source and
 * target must be different pixmaps, or samples would read pixels already written.
 */
#include "engine/art/PixmapStretch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Colours run from 0 to 255 times alpha, while alpha itself runs from 0 to 1.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

Premultiplied Read(const Pixmap& p, int x, int y) {
    const Rgba8 c = p.At(x, y);
    const float a = static_cast<float>(c.a) / 255.0f;
    return {static_cast<float>(c.r) * a, static_cast<float>(c.g) * a, static_cast<float>(c.b) * a, a};
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

} // namespace

void StretchParts(const Pixmap& source, const std::vector<PixmapPart>& parts, Pixmap& target) {
    if (source.width <= 0 || source.height <= 0) return;
    for (const PixmapPart& part : parts) {
        // The negated comparisons also reject NaN sizes.
        if (part.width <= 0 || part.height <= 0 || !(part.sourceWidth > 0.0f) || !(part.sourceHeight > 0.0f)) continue;
        // Pixel centres of the source rect bound the samples.
        const float left = std::clamp(part.sourceX + 0.5f, 0.5f, static_cast<float>(source.width) - 0.5f);
        // Never below the left bound, so a source rect narrower than one pixel still gives a valid
        // range to clamp to.
        const float right = std::clamp(part.sourceX + part.sourceWidth - 0.5f, left, static_cast<float>(source.width) - 0.5f);
        const float top = std::clamp(part.sourceY + 0.5f, 0.5f, static_cast<float>(source.height) - 0.5f);
        const float bottom = std::clamp(part.sourceY + part.sourceHeight - 0.5f, top, static_cast<float>(source.height) - 0.5f);
        const float kx = part.sourceWidth / static_cast<float>(part.width);
        const float ky = part.sourceHeight / static_cast<float>(part.height);
        // Clipping only shortens the loops. Positions are still counted from the part's own
        // corner, so a part hanging over the edge is cut, not shifted.
        const int x0 = std::max(part.x, 0), x1 = std::min(part.x + part.width, target.width);
        const int y0 = std::max(part.y, 0), y1 = std::min(part.y + part.height, target.height);
        for (int y = y0; y < y1; ++y) {
            const float v = std::clamp(part.sourceY + (static_cast<float>(y - part.y) + 0.5f) * ky, top, bottom) - 0.5f;
            const int sy = static_cast<int>(std::floor(v));
            // On the last row the neighbour is the row itself; the weight is 0 there, so it adds
            // nothing.
            const int sy1 = std::min(sy + 1, source.height - 1);
            const float fy = v - static_cast<float>(sy);
            for (int x = x0; x < x1; ++x) {
                // Stretching 4 source pixels over 8 gives kx 0.5. Target pixel 2 maps to 2.5 * 0.5
                // - 0.5 = 0.75, three quarters of the way from source pixel 0 to 1. Pixel 0 would
                // map to 0.25, is clamped to the centre 0.5 and reads source pixel 0 alone.
                const float u = std::clamp(part.sourceX + (static_cast<float>(x - part.x) + 0.5f) * kx, left, right) - 0.5f;
                const int sx = static_cast<int>(std::floor(u));
                const int sx1 = std::min(sx + 1, source.width - 1);
                const float fx = u - static_cast<float>(sx);
                const Premultiplied a = Read(source, sx, sy), b = Read(source, sx1, sy);
                const Premultiplied c = Read(source, sx, sy1), d = Read(source, sx1, sy1);
                auto mix = [&](float Premultiplied::*f) {
                    const float top2 = a.*f + (b.*f - a.*f) * fx, bottom2 = c.*f + (d.*f - c.*f) * fx;
                    return top2 + (bottom2 - top2) * fy;
                };
                const float alpha = mix(&Premultiplied::a);
                // Nothing visible here, and the division below would be by zero.
                if (alpha <= 0.0f) {
                    target.Set(x, y, {});
                    continue;
                }
                // Halfway between opaque red and a clear pixel the mix is red 127.5 at alpha 0.5;
                // dividing gives red 255 with alpha 128, so edges do not darken.
                target.Set(x, y, {Byte(mix(&Premultiplied::r) / alpha), Byte(mix(&Premultiplied::g) / alpha),
                                  Byte(mix(&Premultiplied::b) / alpha), Byte(alpha * 255.0f)});
            }
        }
    }
}

} // namespace engine
