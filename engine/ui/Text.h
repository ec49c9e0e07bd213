#pragma once
// An interface label: content, size, style, alignment within its rect, and the rich-text subset.
// With best fit on, it is drawn at the largest size from the minimum to the maximum at which
// the whole text fits its rect (the minimum when none does); the font size is then unused.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool on) { supportRichText_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
    int resizeTextMinSize() const { return bestFitMin_; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    // Sizes are kept at 1 or more, the maximum at least the minimum.
    void SetResizeTextSizes(int minSize, int maxSize);
    // A ring of this colour drawn around the glyphs, `width` text units wide; 0 draws none.
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutline(Color color, float width) {
        outlineColor_ = color;
        outlineWidth_ = width > 0.0f ? width : 0.0f;
    }

    // The size to draw at: the font size, or with best fit the largest size in range for which
    // `fits` (the text laid out at that size fits the rect) holds.
    int DrawnFontSize(const std::function<bool(int size)>& fits) const;
    // Runs at a given size: the label's runs with every size scaled from the font size to it.
    std::vector<TextRun> RunsAtSize(int size) const;

    // Styled runs: the label's colour, size and style, changed by its tags.
    std::vector<TextRun> Runs() const;
    // What a reader sees, tags removed.
    std::string VisibleText() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

private:
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    Color outlineColor_ = Color::clear();
    float outlineWidth_ = 0.0f;
};

// The largest size in [minSize, maxSize] for which `fits` holds, when it holds for all sizes up
// to some point (text only grows with its size); minSize when none fits.
int BestFitSize(int minSize, int maxSize, const std::function<bool(int size)>& fits);

} // namespace engine
