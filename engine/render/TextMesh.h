#pragma once
// Text drawn in the world (hit-point numbers on the second boards, score pop-ups). The backend
// lays the glyphs out; the model keeps what to show and how.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/RichText.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // 0 means the font's own size.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
    // World units per font pixel, before the transform's scale.
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // Styled runs of the content (one plain run when rich text is off).
    std::vector<TextRun> Runs() const;
    // Glyph extents come from the backend's font; here the box is the anchor point.
    Bounds bounds() const override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextMesh>(*this); }

    static constexpr int DEFAULT_FONT_SIZE = 13;

private:
    std::string text_;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    Color color_ = Color::white();
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
};

} // namespace engine
