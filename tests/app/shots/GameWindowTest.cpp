// The game's own window on an X server: a scripted drag on the board fires a shot, and the
// window's last frame shows balls over the launch line, in the empty board below the bricks.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <SDL_image.h>

#include "engine/assets/Assets.h"
#include "tests/support/Command.h"
#include "tests/support/TempDir.h"

namespace {

using glimmer_test::OnPath;
using glimmer_test::RunCommand;

// One row of tough bricks at the top, so the board below them holds nothing but balls.
constexpr const char* TOP_ROW_LEVEL = R"({"Star2Score": 100, "Star3Score": 200, "ObsData": [
  {"TypeID": 0, "Row": 9, "Col": -3, "HitPoint": 900}, {"TypeID": 0, "Row": 9, "Col": -1, "HitPoint": 900},
  {"TypeID": 0, "Row": 9, "Col": 1, "HitPoint": 900}, {"TypeID": 0, "Row": 9, "Col": 3, "HitPoint": 900}]})";

// Pressed, held and let go above the launch point, well after the level is on the board (the
// boot scene waits a second), and pictured 20 frames into the shot.
constexpr const char* DRAG = R"({"events": [
  {"frame": 100, "kind": "down", "x": 200, "y": 520},
  {"frame": 102, "kind": "move", "x": 200, "y": 520},
  {"frame": 105, "kind": "up", "x": 200, "y": 520}]})";
constexpr int FRAMES = 125;

} // namespace

TEST(GameWindowTest, AScriptedDragInTheWindowFiresBallsAboveTheLaunchLine) {
    if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (./test installs the xvfb package): the game-window test is skipped";
    glimmer_test::TempDir dir;
    const auto assets = dir / "assets";
    std::filesystem::copy(engine::Assets::Root(), assets, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(assets / "Level-2");
    std::ofstream(assets / "Level-2" / "Level 1.json") << TOP_ROW_LEVEL;
    std::ofstream(dir / "drag.json") << DRAG;
    std::ofstream(dir / "offline.json") << R"({"webApiHost": "", "locationHost": ""})";
    const std::string shot = (dir / "window.png").string();
    // X and the desktop bus leave allocations of their own at exit.
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" SDL_AUDIODRIVER=dummy "
                                "GLIMMER_SERVICES_SETTINGS='" + (dir / "offline.json").string() +
                                "' xvfb-run -a -s '-screen 0 1280x1024x24' '" GLIMMERFALL_BINARY
                                "' --verbose --level 1 --frames " +
                                std::to_string(FRAMES) + " --input '" + (dir / "drag.json").string() + "' --assets '" +
                                assets.string() + "' --data-dir '" + (dir / "data").string() + "' --screenshot '" +
                                shot + "' 2>&1";
    std::string out;
    ASSERT_EQ(RunCommand(command, out), 0) << out;
    ASSERT_NE(out.find("Window run finished after " + std::to_string(FRAMES) + " frames"), std::string::npos) << out;
    // The ball controller logs the direction of each shot it fires; the aim line is gone after it.
    EXPECT_NE(out.find("startDirect: "), std::string::npos) << "the drag fired no shot\n" << out;

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    // The camera shows 10 world units from bottom to top, centred; the board is 5.4 wide and its
    // launch line at y -2.6. Between y -1.8 and 2.0 there are no bricks and no texts.
    const float unit = static_cast<float>(png->h) / 10.0f;
    auto row = [&](float worldY) { return static_cast<int>(png->h / 2.0f - worldY * unit); };
    auto column = [&](float worldX) { return static_cast<int>(png->w / 2.0f + worldX * unit); };
    int ballPixels = 0;
    for (int y = row(2.0f); y < row(-1.8f); ++y)
        for (int x = column(-2.6f); x < column(2.6f); ++x) {
            const auto* p = static_cast<const uint8_t*>(png->pixels) + y * png->pitch + x * 4;
            if (p[0] >= 190 && p[1] >= 190 && p[2] >= 190) ++ballPixels;
        }
    SDL_FreeSurface(png);
    EXPECT_GE(ballPixels, 10) << "no ball shows above the launch line\n" << out;
}
