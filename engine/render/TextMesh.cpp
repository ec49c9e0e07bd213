/*
 * Turns the stored text into styled runs and places a zero-sized box at the object's position, or
 * at the origin without a transform.
 */
#include "engine/render/TextMesh.h"

#include "engine/object/Transform.h"

namespace engine {

std::vector<TextRun> TextMesh::Runs() const {
    TextStyle base{color_, static_cast<float>(fontSize_ > 0 ? fontSize_ : DEFAULT_FONT_SIZE), false, false};
    if (!richText_) {
        // Matches ParseRichText, which also gives no runs for empty text.
        if (text_.empty()) return {};
        return {TextRun{text_, base}};
    }
    return ParseRichText(text_, base);
}

Bounds TextMesh::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3::zero(), Vector3::zero());
}

} // namespace engine
