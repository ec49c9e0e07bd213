/*
 * Finds the regular and bold font files and opens them at the sizes asked for. The folder is
 * shared by the whole process, while each object keeps its own opened fonts and its own verdict on
 * whether fonts are available. That verdict is reached once, on the first Get or available call,
 * so SetFolder should come before it.
 */
#include "engine/sdl/Fonts.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/log/Debug.h"

namespace engine {
namespace {

// A static inside a function is made on first use, so the setting works however early it is
// called.
std::string& FolderSetting() {
    static std::string folder;
    return folder;
}

bool Readable(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

} // namespace

void Fonts::SetFolder(std::string folder) { FolderSetting() = std::move(folder); }

std::string Fonts::folder() {
    if (!FolderSetting().empty()) return FolderSetting();
    const char* env = std::getenv("GLIMMER_FONT_DIR");
    return env && *env ? env : DEFAULT_FOLDER;
}

std::string Fonts::RegularPath() { return folder() + "/" + REGULAR_FILE; }
std::string Fonts::BoldPath() { return folder() + "/" + BOLD_FILE; }

std::string Fonts::Problem() {
    std::string missing;
    for (const std::string& path : {RegularPath(), BoldPath()})
        if (!Readable(path)) missing += (missing.empty() ? "" : ", ") + path;
    if (missing.empty()) return {};
    return "font not found: " + missing +
           " (install Debian's fonts-dejavu-core, or point --font-dir or GLIMMER_FONT_DIR at a folder holding " +
           REGULAR_FILE + " and " + BOLD_FILE + ")";
}

Fonts::Fonts() {
    if (!TTF_WasInit() && TTF_Init() != 0) Debug::LogError(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Sizes that failed to open are kept as null entries and skipped here.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
}

bool Fonts::available() {
    // Checked once per object, which also keeps the error from being logged for every text.
    if (state_ == 0) {
        const std::string problem = Problem();
        state_ = problem.empty() && TTF_WasInit() ? 1 : -1;
        if (!problem.empty()) Debug::LogError("Texts are not drawn: " + problem);
    }
    return state_ > 0;
}

TTF_Font* Fonts::Get(bool bold, bool italic, int pixels) {
    if (!available()) return nullptr;
    pixels = std::clamp(pixels, 1, MAX_PIXELS);
    // The clamped size is the key: requests for 600 and 512 pixels share one font.
    const auto key = std::make_tuple(bold, italic, pixels);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const std::string path = bold ? BoldPath() : RegularPath();
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) Debug::LogError("Font " + path + " could not be opened: " + TTF_GetError());
    // The family has no oblique in fonts-dejavu-core: italic is slanted by SDL_ttf.
    else if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    // A failure is stored as null too, so the same request isn't tried and logged again.
    open_[key] = font;
    return font;
}

} // namespace engine
