#pragma once
// Lays styled runs out in lines and turns each word into a texture through SDL_ttf. Words are
// drawn white and tinted, so a colour change costs no new texture; textures unused for a while
// are freed. Sizes are in the text's own units; `pixelsPerUnit` says how many target pixels
// one unit covers, so glyphs are rasterised at the size they appear (sharp at any scale).
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "engine/math/Rect.h"
#include "engine/render/RichText.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Painter.h"

namespace engine {

struct TextPiece {
    TextureRegion region;
    Rect rect;   // in text units, x to the right and y up from the block's top-left corner (y <= 0)
    Color color; // the run's
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    Vector2 size; // width and height in text units
    int lines = 0;
};

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

struct TextLayoutSettings {
    float pixelsPerUnit = 1.0f;
    float wrapWidth = 0.0f;   // text units; 0 or less: no wrapping
    float maxHeight = 0.0f;   // text units; lines past it are left out; 0 or less: no limit
    float lineSpacing = 1.0f; // times the font's line height
    TextAlign align = TextAlign::Left;
};

class TextDrawer {
public:
    TextDrawer(SDL_Renderer* renderer, Fonts& fonts);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Empty when the fonts are missing (logged once by the fonts).
    TextBlock Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
    // Frees word textures not used for a while; called once per drawn frame.
    void EndFrame();
    size_t cachedWords() const { return words_.size(); }

private:
    struct Word {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    using Key = std::tuple<bool, bool, int, std::string>;
    const Word& WordTexture(TTF_Font* font, const Key& key);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::map<Key, Word> words_;
    long frame_ = 0;
};

} // namespace engine
