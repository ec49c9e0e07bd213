#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    TextStyle base;
    base.color = color();
    base.size = static_cast<float>(fontSize_);
    base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    if (!supportRichText_) {
        if (text_.empty()) return {};
        return {TextRun{text_, base}};
    }
    return ParseRichText(text_, base);
}

std::string Text::VisibleText() const {
    std::string out;
    for (const TextRun& run : Runs()) out += run.text;
    return out;
}

} // namespace engine
