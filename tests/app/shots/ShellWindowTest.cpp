// The game's own window on an X server, started on its menu: a scripted click on a tab moves the
// selected tab's plate to that tab's slot, and in a game a click on the pause button opens the
// pause popup. A first run (which goes straight into a game, as a first run does) tells the
// window's size, so the clicks land on the buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL_image.h>

#include "engine/assets/Assets.h"
#include "tests/support/Command.h"
#include "tests/support/TempDir.h"

namespace {

using glimmer_test::OnPath;
using glimmer_test::RunCommand;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // (x, y) in reference-screen units (1080 x 1920, y from the top).
    const uint8_t* At(float x, float y) const {
        const int px = static_cast<int>(x * w / 1080.0f), py = static_cast<int>(y * h / 1920.0f);
        return &rgba[static_cast<size_t>((py * w + px) * 4)];
    }
};

bool Load(const std::string& path, Picture& pic) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    pic.w = s->w;
    pic.h = s->h;
    pic.rgba.resize(static_cast<size_t>(s->w * s->h * 4));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&pic.rgba[static_cast<size_t>(y * s->w * 4)], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w * 4));
    SDL_FreeSurface(s);
    return true;
}

class ShellWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("xvfb-run") || !OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: the window test is skipped";
        std::ofstream(dir_ / "offline.json") << R"({"webApiHost": "", "locationHost": ""})";
    }
    // Runs the game in a window for `frames` frames with the input, and loads its last frame.
    void Run(const std::string& name, int frames, const std::string& input, Picture& pic, std::string& out) {
        const std::string shot = (dir_ / (name + ".png")).string();
        std::ofstream(dir_ / (name + ".json")) << input;
        const std::string command =
            "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" SDL_AUDIODRIVER=dummy "
            "GLIMMER_SERVICES_SETTINGS='" + (dir_ / "offline.json").string() +
            "' xvfb-run -a -s '-screen 0 1280x1024x24' '" GLIMMERFALL_BINARY "' --verbose --frames " +
            std::to_string(frames) + " --input '" + (dir_ / (name + ".json")).string() + "' --data-dir '" +
            (dir_ / "data").string() + "' --screenshot '" + shot + "' 2>&1";
        ASSERT_EQ(RunCommand(command, out), 0) << out;
        ASSERT_TRUE(Load(shot, pic)) << IMG_GetError();
    }
    // A click at reference coordinates (y from the top) on a screen of the probed size.
    std::string Click(int frame, float x, float yFromTop) const {
        const float sx = x * size_.w / 1080.0f, sy = (1920.0f - yFromTop) * size_.h / 1920.0f;
        const std::string at = ", \"x\": " + std::to_string(sx) + ", \"y\": " + std::to_string(sy) + "}";
        return "{\"frame\": " + std::to_string(frame) + ", \"kind\": \"down\"" + at + ", {\"frame\": " +
               std::to_string(frame + 2) + ", \"kind\": \"up\"" + at;
    }
    // A first run: it starts its first game at once, so the runs after it start on the menu.
    void Probe() {
        std::string out;
        Run("probe", 120, R"({"events": []})", size_, out);
    }

    glimmer_test::TempDir dir_;
    Picture size_;
};

bool IsPlate(const uint8_t* p) { return p[2] > 150 && p[0] > 60 && p[0] < 140; }
bool IsPanel(const uint8_t* p) { return p[0] > 225 && p[1] > 220 && p[2] > 230; }

TEST_F(ShellWindowTest, AClickOnATabMovesThePlateToItsSlot) {
    Probe();
    Picture pic;
    std::string out;
    // The Missions tab, one slot left of the centre; the boot scene waits a second.
    Run("tab", 200, "{\"events\": [" + Click(100, 540 - 192, 1920 - 100) + "]}", pic, out);
    // Beside the icon, inside the plate: 120 right of the slot's centre.
    EXPECT_TRUE(IsPlate(pic.At(540 - 192 + 120, 1920 - 150))) << "the plate is not on the Missions slot\n" << out;
    EXPECT_FALSE(IsPlate(pic.At(540 + 120, 1920 - 150))) << "the plate is still on the Levels slot\n" << out;
}

TEST_F(ShellWindowTest, AClickOnPauseInAGameOpensThePausePopup) {
    Probe();
    Picture pic;
    std::string out;
    // Play on the Levels page, then the pause button at the top left once the level is on the board.
    Run("pause", 260,
        "{\"events\": [" + Click(100, 540, 1920 - 330) + ", " + Click(220, 91, 95) + "]}", pic, out);
    EXPECT_NE(out.find("Click pause"), std::string::npos) << out;
    EXPECT_TRUE(IsPanel(pic.At(190, 960))) << "no pause panel in the window's last frame\n" << out;
}

} // namespace
