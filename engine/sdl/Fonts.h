#pragma once
// The DejaVu fonts texts are set in (Debian's fonts-dejavu-core), opened through SDL_ttf at the
// pixel sizes asked for. The folder is a setting: SetFolder, else $GLIMMER_FONT_DIR, else the
// Debian folder. Missing fonts give one clear error and texts are then left out.
#include <map>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

namespace engine {

class Fonts {
public:
    static constexpr const char* DEFAULT_FOLDER = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
    static constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";
    static constexpr int MAX_PIXELS = 512;

    static void SetFolder(std::string folder);
    static std::string folder();
    static std::string RegularPath();
    static std::string BoldPath();
    // Empty when both fonts can be read; otherwise what is missing and how to get it.
    static std::string Problem();

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at this pixel size (clamped to 1..MAX_PIXELS), or null when the fonts are missing.
    TTF_Font* Get(bool bold, bool italic, int pixels);
    bool available();

private:
    std::map<std::tuple<bool, bool, int>, TTF_Font*> open_;
    int state_ = 0; // 0 not checked, 1 available, -1 missing
};

} // namespace engine
