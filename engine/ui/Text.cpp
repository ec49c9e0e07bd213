/*
 * Turns a label's settings into styled runs and finds the size to draw them at. DrawnFontSize
 * picks that size through the caller's fit test, and RunsAtSize rescales the runs to it.
 */
#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    TextStyle base;
    base.color = color();
    base.size = static_cast<float>(fontSize_);
    base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    // With rich text off, tags stay in the single run as ordinary characters, so VisibleText
    // returns them too.
    if (!supportRichText_) {
        if (text_.empty()) return {};
        return {TextRun{text_, base}};
    }
    return ParseRichText(text_, base);
}

void Text::SetResizeTextSizes(int minSize, int maxSize) {
    bestFitMin_ = minSize < 1 ? 1 : minSize;
    bestFitMax_ = maxSize < bestFitMin_ ? bestFitMin_ : maxSize;
}

int Text::DrawnFontSize(const std::function<bool(int size)>& fits) const {
    if (!bestFit_) return fontSize_;
    return BestFitSize(bestFitMin_, bestFitMax_, fits);
}

std::vector<TextRun> Text::RunsAtSize(int size) const {
    std::vector<TextRun> runs = Runs();
    if (size == fontSize_) return runs;
    // A ratio keeps sizes set by tags in proportion: from 20 to 10, a run of 30 becomes 15.
    // SetFontSize keeps the divisor at 1 or more.
    const float k = static_cast<float>(size) / static_cast<float>(fontSize_);
    for (TextRun& run : runs) run.style.size *= k;
    return runs;
}

int BestFitSize(int minSize, int maxSize, const std::function<bool(int size)>& fits) {
    if (maxSize < minSize) maxSize = minSize;
    // Bisection over the sizes: lo always fits (or is the minimum), hi never does.
    int lo = minSize, hi = maxSize + 1;
    if (!fits(lo)) return minSize;
    // For 10 to 40, lo starts at 10 and hi at 41, so 25 is tried next.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid;
    }
    return lo;
}

std::string Text::VisibleText() const {
    std::string out;
    for (const TextRun& run : Runs()) out += run.text;
    return out;
}

} // namespace engine
