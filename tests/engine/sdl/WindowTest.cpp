#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <SDL_image.h>

#include "tests/support/Command.h"
#include "tests/support/TempDir.h"

using glimmer_test::OnPath;
using glimmer_test::RunCommand;

// A real window on an X server: the window opens, a drag made of mouse events reaches an
// interface target through the pointer input and the router, and the screenshot shows the result.
TEST(WindowTest, ARealWindowTakesADragAndShowsItInItsScreenshot) {
    if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (./test installs the xvfb package): the real-window test is skipped";
    glimmer_test::TempDir dir;
    const std::string shot = (dir / "window.png").string();
    // X and the desktop bus leave allocations of their own at exit; the leak check covers our
    // code in every offscreen test.
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
                                "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' '" GLIMMER_WINDOW_PROBE
                                "' '" + shot + "' 2>&1";
    std::string out;
    ASSERT_EQ(RunCommand(command, out), 0) << out;
    EXPECT_NE(out.find("drag began at"), std::string::npos) << out;
    EXPECT_NE(out.find("frames 40"), std::string::npos) << out;
    const size_t end = out.find("drag ended at ");
    ASSERT_NE(end, std::string::npos) << out;
    int ex = 0, ey = 0, sw = 0, sh = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + end, "drag ended at %d %d", &ex, &ey), 2);
    ASSERT_EQ(std::sscanf(out.c_str() + out.find("screen "), "screen %d %d", &sw, &sh), 2);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, sw);
    EXPECT_EQ(png->h, sh);
    auto pixel = [&](int x, int yUp) {
        const auto* p = static_cast<const uint8_t*>(png->pixels) + (png->h - 1 - yUp) * png->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The marker (60 x 60 around the release point) is green; the camera's blue is elsewhere.
    EXPECT_EQ(pixel(ex, ey), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(pixel(ex + 25, ey - 25), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(pixel(ex - 40, ey), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{0, 0, 255}));
    SDL_FreeSurface(png);
}
