/*
 * Splits marked-up text into runs of equal style in one pass from left to right. ReadTag
 * recognises a tag, Apply turns it into a style change, and ParseRichText keeps a stack of the
 * open tags. Whatever is refused at any of these steps falls through and is copied as text.
 * PlainText joins the runs of the same pass, so both agree on what is visible.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <charconv>

#include "engine/render/HtmlColor.h"

namespace engine {
namespace {

enum class Tag { Bold, Italic, Size, Color, Material };

struct Open {
    Tag tag;
    // The whole style in force before the tag opened; closing restores it, so no tag needs its own
    // undo.
    TextStyle before;
};

struct Parsed {
    bool closing = false;
    Tag tag = Tag::Bold;
    std::string_view value;
    size_t length = 0; // characters from '<' to '>' inclusive
};

// Only name is lowered, so expected must be given in lower case. Both must end together: "siz" and
// "sizes" do not match "size".
bool NameIs(std::string_view name, const char* expected) {
    size_t i = 0;
    for (; i < name.size() && expected[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != expected[i]) return false;
    return i == name.size() && !expected[i];
}

bool TagFromName(std::string_view name, Tag& tag) {
    if (NameIs(name, "b")) tag = Tag::Bold;
    else if (NameIs(name, "i")) tag = Tag::Italic;
    else if (NameIs(name, "size")) tag = Tag::Size;
    else if (NameIs(name, "color")) tag = Tag::Color;
    else if (NameIs(name, "material")) tag = Tag::Material;
    else return false;
    return true;
}

bool HasValue(Tag tag) { return tag == Tag::Size || tag == Tag::Color || tag == Tag::Material; }

// Strips one surrounding pair of double quotes; a quote on one side only stays in the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

// Reads a tag starting at text[0] == '<'; false when it is not a well-formed known tag.
bool ReadTag(std::string_view text, Parsed& out) {
    // The first '>' ends the tag, even one inside a quoted value.
    size_t close = text.find('>');
    if (close == std::string_view::npos) return false;
    std::string_view body = text.substr(1, close - 1);
    out.length = close + 1;
    out.closing = !body.empty() && body[0] == '/';
    if (out.closing) body.remove_prefix(1);
    size_t eq = body.find('=');
    // Without '=' eq is npos, and substr then takes the whole body as the name.
    std::string_view name = body.substr(0, eq);
    if (!TagFromName(name, out.tag)) return false;
    if (out.closing) return eq == std::string_view::npos;
    // A value must be present exactly when the tag takes one: "<b=1>" and "<size>" are both
    // refused.
    if (HasValue(out.tag) != (eq != std::string_view::npos)) return false;
    if (eq != std::string_view::npos) out.value = Unquote(body.substr(eq + 1));
    return true;
}

bool Apply(const Parsed& tag, TextStyle& style) {
    switch (tag.tag) {
    case Tag::Bold: style.bold = true; return true;
    case Tag::Italic: style.italic = true; return true;
    // Changes no style but counts as applied, so the tag goes on the stack and its closing tag is
    // consumed too.
    case Tag::Material: return true;
    case Tag::Color: return TryParseHtmlColor(tag.value, style.color);
    case Tag::Size: {
        float size = 0.0f;
        auto [end, ec] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), size);
        // The number must fill the whole value: "20px" stops at 'p' and is refused. Writing the
        // test as !(size > 0) also refuses NaN.
        if (ec != std::errc() || end != tag.value.data() + tag.value.size() || !(size > 0.0f)) return false;
        style.size = size;
        return true;
    }
    }
    return false;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    std::vector<Open> open;
    TextStyle style = base;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Compares styles, not tags, so "a<b></b>b" gives the single run "ab".
        if (runs.empty() || !(runs.back().style == style)) runs.push_back({std::string(), style});
        runs.back().text.append(piece);
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Parsed tag;
            if (ReadTag(text.substr(i), tag)) {
                if (tag.closing) {
                    if (!open.empty() && open.back().tag == tag.tag) {
                        style = open.back().before;
                        open.pop_back();
                        i += tag.length;
                        continue;
                    }
                } else {
                    // Applied to a copy, so a refused value leaves the current style as it was.
                    TextStyle next = style;
                    if (Apply(tag, next)) {
                        open.push_back({tag.tag, style});
                        style = next;
                        i += tag.length;
                        continue;
                    }
                }
            }
        }
        // Searching from i + 1 copies a refused '<' as text and moves at least one character on,
        // so the loop ends.
        size_t next = text.find('<', i + 1);
        if (next == std::string_view::npos) next = text.size();
        append(text.substr(i, next - i));
        i = next;
    }
    return runs;
}

std::string PlainText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text, TextStyle{})) out += run.text;
    return out;
}

} // namespace engine
