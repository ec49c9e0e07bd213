/*
 * Lays out styled text as a block of textured pieces, one per word, and keeps the word textures
 * for reuse. Layout cuts the runs into tokens, measures them in pixels, gathers them into lines
 * and then places each word, dividing by pixelsPerUnit to return to the caller's units. The pieces
 * refer to textures this class owns, so a block is good only while its words stay cached. Laying
 * text out again renews its words; EndFrame, called once per frame, frees those left unused.
 */
#include "engine/sdl/TextDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr long KEEP_FRAMES = 600;

struct Token {
    std::string text;
    // Points into the caller's runs, which must outlive the tokens.
    const TextStyle* style;
    bool space = false;
    bool breakBefore = false; // a line break in the text comes before this token
    TTF_Font* font = nullptr;
    int pixels = 0;
    int width = 0;
};

struct Line {
    std::vector<size_t> tokens;
    int width = 0;
    int ascent = 0;
    int skip = 0;
    bool wrapped = false; // begun by wrapping, not by a line break
};

// Words, runs of spaces and line breaks, in order.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    bool pendingBreak = false;
    for (const TextRun& run : runs) {
        size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            if (s[i] == '\n') {
                // A second break in a row needs an empty token to stand for the blank line:
                // "a\n\nb" gives "a", an empty token and "b", the last two each with breakBefore
                // set.
                if (pendingBreak) out.push_back(Token{"", &run.style, true, true});
                pendingBreak = true;
                ++i;
                continue;
            }
            const bool space = s[i] == ' ' || s[i] == '\t';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && ((s[j] == ' ' || s[j] == '\t') == space)) ++j;
            out.push_back(Token{s.substr(i, j - i), &run.style, space, pendingBreak});
            pendingBreak = false;
            i = j;
        }
    }
    if (pendingBreak && !runs.empty()) out.push_back(Token{"", &runs.back().style, true, true});
    return out;
}

} // namespace

TextDrawer::TextDrawer(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

TextDrawer::~TextDrawer() {
    for (auto& [key, w] : words_)
        if (w.texture) SDL_DestroyTexture(w.texture);
}

// Words are rendered in white and tinted by the piece's colour, so one texture serves every
// colour. The font itself is not in the key, so it must be the one that the key's style and pixel
// size select.
const TextDrawer::Word& TextDrawer::WordTexture(TTF_Font* font, const Key& key) {
    auto it = words_.find(key);
    if (it == words_.end()) {
        Word w;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::get<3>(key).c_str(), SDL_Color{255, 255, 255, 255});
        if (s) {
            w.texture = SDL_CreateTextureFromSurface(renderer_, s);
            w.width = s->w;
            w.height = s->h;
            SDL_FreeSurface(s);
            if (w.texture) {
                SDL_SetTextureBlendMode(w.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(w.texture, SDL_ScaleModeLinear);
            }
        } else {
            Debug::LogWarning(std::string("Text could not be drawn: ") + TTF_GetError());
        }
        // Failures are stored as well, so a word that cannot be drawn is not rendered and logged
        // again on each layout.
        it = words_.emplace(key, w).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

TextBlock TextDrawer::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    TextBlock block;
    if (runs.empty() || !fonts_.available() || !(settings.pixelsPerUnit > 0.0f)) return block;
    const float k = settings.pixelsPerUnit;
    std::vector<Token> tokens = Tokenize(runs);
    for (Token& t : tokens) {
        t.pixels = std::clamp(static_cast<int>(std::lround(t.style->size * k)), 1, Fonts::MAX_PIXELS);
        t.font = fonts_.Get(t.style->bold, t.style->italic, t.pixels);
        if (t.font && !t.text.empty()) TTF_SizeUTF8(t.font, t.text.c_str(), &t.width, nullptr);
    }

    // Rounded down so that a line stays within the width; the height limit below is rounded up so
    // that rounding costs no line.
    const int wrap = settings.wrapWidth > 0.0f ? static_cast<int>(std::floor(settings.wrapWidth * k)) : 0;
    std::vector<Line> lines(1);
    auto lineOf = [&](Line& line, const Token& t) {
        if (!t.font) return;
        line.ascent = std::max(line.ascent, TTF_FontAscent(t.font));
        line.skip = std::max(line.skip, TTF_FontLineSkip(t.font));
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        Line* line = &lines.back();
        // With a wrap of 100 and a line at 60, a word of 40 still fits and one of 50 wraps. A word
        // wider than the wrap stays whole on a line of its own.
        const bool wraps = wrap > 0 && !t.space && !line->tokens.empty() && line->width + t.width > wrap;
        if (t.breakBefore || wraps) {
            // Spaces where a line wraps are not drawn.
            while (!line->tokens.empty() && tokens[line->tokens.back()].space) {
                line->width -= tokens[line->tokens.back()].width;
                line->tokens.pop_back();
            }
            lines.emplace_back();
            // Taken again because growing the vector may move the lines.
            line = &lines.back();
            line->wrapped = wraps;
        }
        lineOf(*line, t); // an empty line still takes its height
        if (t.space && line->tokens.empty() && line->wrapped) continue;
        if (t.text.empty()) continue;
        line->tokens.push_back(i);
        line->width += t.width;
    }

    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    // When wrapping, lines are aligned within the full wrap width, even if all are shorter.
    const int blockWidth = wrap > 0 ? wrap : widest;
    const int limit = settings.maxHeight > 0.0f ? static_cast<int>(std::ceil(settings.maxHeight * k)) : 0;
    float y = 0.0f;
    for (const Line& l : lines) {
        // Line spacing changes the step to the next line, but the fit is tested with the plain
        // height. With a limit of 50 and lines of 20, the third would end at 60 and is dropped;
        // the first is always laid out.
        const float skip = static_cast<float>(l.skip) * settings.lineSpacing;
        // A line that would not fit whole is left out, with those after it.
        if (limit > 0 && block.lines > 0 && y + static_cast<float>(l.skip) > static_cast<float>(limit) + 0.5f) break;
        // The spare width is shared out in halves: for a line of 120 in a block of 200, an align
        // value of 1 gives x = 40 and 2 gives 80.
        float x = static_cast<float>(blockWidth - l.width) * static_cast<float>(settings.align) * 0.5f;
        for (size_t index : l.tokens) {
            const Token& t = tokens[index];
            if (!t.space && t.font) {
                const Word& w = WordTexture(t.font, Key{t.style->bold, t.style->italic, t.pixels, t.text});
                if (w.texture) {
                    // Puts mixed sizes on one baseline: a font with ascent 12 on a line with
                    // ascent 20 starts 8 pixels lower.
                    const float top = y + static_cast<float>(l.ascent - TTF_FontAscent(t.font));
                    TextPiece piece;
                    piece.region = {w.texture, w.width, w.height,
                                    SDL_FRect{0, 0, static_cast<float>(w.width), static_cast<float>(w.height)}};
                    // Here y points up from the block's top, and the rect starts at its lower
                    // edge: top 10 and height 20 at k = 2 give y = -15 and height 10.
                    piece.rect = Rect(x / k, -(top + static_cast<float>(w.height)) / k, static_cast<float>(w.width) / k,
                                      static_cast<float>(w.height) / k);
                    piece.color = t.style->color;
                    block.pieces.push_back(piece);
                }
            }
            x += static_cast<float>(t.width);
        }
        y += skip;
        ++block.lines;
    }
    block.size = {static_cast<float>(blockWidth) / k, y / k};
    return block;
}

void TextDrawer::EndFrame() {
    ++frame_;
    for (auto it = words_.begin(); it != words_.end();) {
        if (frame_ - it->second.lastUsed > KEEP_FRAMES) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = words_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
