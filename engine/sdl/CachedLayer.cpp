#include "engine/sdl/CachedLayer.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {
namespace {

bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SameRect(SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Whether two rects overlap or lie within a few pixels of each other.
bool Close(const SDL_Rect& a, const SDL_Rect& b) {
    constexpr int GAP = 8;
    return a.x - GAP < b.x + b.w && b.x - GAP < a.x + a.w && a.y - GAP < b.y + b.h && b.y - GAP < a.y + a.h;
}

SDL_Rect Join(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

long Pixels(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

} // namespace

CachedLayer::~CachedLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

DrawRecording& CachedLayer::Begin() {
    std::swap(previous_, current_);
    current_.Clear();
    return current_;
}

void CachedLayer::AddChange(SDL_Rect r, SDL_Rect area) {
    SDL_Rect cut;
    if (!SDL_IntersectRect(&r, &area, &cut)) return;
    // Joined with every place it touches, so places never overlap.
    for (size_t i = 0; i < changes_.size();) {
        if (Close(changes_[i], cut)) {
            cut = Join(cut, changes_[i]);
            changes_[i] = changes_.back();
            changes_.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    changes_.push_back(cut);
}

void CachedLayer::FindChanges(SDL_Rect area) {
    changes_.clear();
    const auto& was = previous_.commands;
    const auto& now = current_.commands;
    const SDL_Vertex* wasV = previous_.vertices.data();
    const SDL_Vertex* nowV = current_.vertices.data();
    // Most frames change a few calls among many: the equal runs at both ends are passed over.
    size_t begin = 0;
    while (begin < was.size() && begin < now.size() && !now[begin].live && now[begin].SameAs(was[begin], nowV, wasV))
        ++begin;
    size_t wasEnd = was.size(), nowEnd = now.size();
    while (wasEnd > begin && nowEnd > begin && !now[nowEnd - 1].live &&
           now[nowEnd - 1].SameAs(was[wasEnd - 1], nowV, wasV)) {
        --wasEnd;
        --nowEnd;
    }
    // The calls between: an equal call found earlier than the last one kept has moved in the order.
    hashes_.clear();
    for (size_t i = begin; i < wasEnd; ++i) hashes_.emplace_back(was[i].Hash(wasV), static_cast<uint32_t>(i));
    std::sort(hashes_.begin(), hashes_.end());
    matched_.assign(was.size(), false);
    long lastKept = -1;
    for (size_t i = begin; i < nowEnd; ++i) {
        const DrawCommand& c = now[i];
        long found = -1;
        if (!c.live) {
            const uint64_t h = c.Hash(nowV);
            auto it = std::lower_bound(hashes_.begin(), hashes_.end(), std::make_pair(h, uint32_t{0}));
            for (; it != hashes_.end() && it->first == h; ++it) {
                if (matched_[it->second] || !c.SameAs(was[it->second], nowV, wasV)) continue;
                found = it->second;
                matched_[it->second] = true;
                break;
            }
        }
        if (found > lastKept) lastKept = found;
        else AddChange(c.bounds, area);
    }
    for (size_t i = begin; i < wasEnd; ++i)
        if (!matched_[i]) AddChange(was[i].bounds, area);
}

bool CachedLayer::Update(Painter& painter, SDL_Point size, SDL_Rect area, Color background) {
    background.a = 1.0f; // the screen shows no transparency
    bool whole = !texture_ || size.x != size_.x || size.y != size_.y || !SameRect(area, area_) ||
                 !SameColor(background, background_);
    if (!texture_ || size.x != size_.x || size.y != size_.y) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!texture_) {
            Debug::LogWarning(std::string("The cached layer could not be made: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        size_ = size;
    }
    area_ = area;
    background_ = background;
    if (!whole) {
        FindChanges(area);
        long pixels = 0;
        for (const SDL_Rect& r : changes_) pixels += Pixels(r);
        if (pixels > static_cast<long>(static_cast<float>(Pixels(area)) * WHOLE_SHARE)) whole = true;
        else if (changes_.size() > MAX_PLACES) {
            SDL_Rect all = changes_[0];
            for (const SDL_Rect& r : changes_) all = Join(all, r);
            changes_.assign(1, all);
        }
    }
    if (whole) changes_.assign(1, area);
    redrewAll_ = whole;
    redrawnPixels_ = 0;
    if (changes_.empty()) return true;

    painter.BeginTarget(texture_, SDL_Rect{0, 0, size.x, size.y});
    const float h = static_cast<float>(size.y);
    for (const SDL_Rect& r : changes_) {
        const Rect place(static_cast<float>(r.x), h - static_cast<float>(r.y + r.h), static_cast<float>(r.w),
                         static_cast<float>(r.h));
        painter.Clip(place);
        painter.Clear(place, background);
        painter.Play(current_, whole ? nullptr : &r);
        redrawnPixels_ += Pixels(r);
    }
    painter.NoClip();
    return true;
}

void CachedLayer::Show(Painter& painter, SDL_Rect area) const {
    painter.Flush();
    if (!painter.software() || area.w < 2) {
        SDL_RenderCopy(renderer_, texture_, &area, &area);
        return;
    }
    // The software renderer copies rows that start on 16 bytes with stores that bypass the
    // cache, so everything drawn next over the picture (the balls) reads it back from memory:
    // about half as slow again. Rows begun one pixel in take its plain copy and stay cached.
    const SDL_Rect column{area.x, area.y, 1, area.h}, rest{area.x + 1, area.y, area.w - 1, area.h};
    SDL_RenderCopy(renderer_, texture_, &rest, &rest);
    SDL_RenderCopy(renderer_, texture_, &column, &column);
}

} // namespace engine
