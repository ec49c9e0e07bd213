#pragma once
// The game scene as the program builds it, headless on a manual clock, playing the test board
// that holds every obstacle type, drawn offscreen on demand. Helpers map world points to the
// picture's pixels through the main camera and drive the aim with queued pointer events.
#include "tests/support/TestAssetDir.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/BoardScene.h"
#include "app/DesktopRun.h"
#include "app/GameScenes.h"
#include "app/RunSetup.h"
#include "app/Options.h"
#include "engine/input/Input.h"
#include "engine/object/Runtime.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenFrame.h"
#include "gameplay/aim/BallLinePreviewController.h"
#include "gameplay/balls/BallController.h"
#include "gameplay/levels/LevelData.h"
#include "services/PrefsHost.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, Rgba8 c) {
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace engine

namespace glimmer_test {

inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
// Text, balls and aim dots are white: a pixel mostly theirs reads light in every channel.
inline bool IsWhiteish(engine::Rgba8 c) { return c.r >= 190 && c.g >= 190 && c.b >= 190; }

inline engine::Rgba8 ToRgba8(engine::Color c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

class GameShotTest : public ::testing::Test {
protected:
    // Half the reference screen keeps the software drawing quick; the labels scale with it.
    static constexpr int W = 540, H = 960;
    static constexpr int MAX_WAIT_FRAMES = 300;

    void SetUp() override {
        ASSERT_EQ(engine::Fonts::Problem(), "") << "the DejaVu fonts (fonts-dejavu-core) are needed for the labels";
        // The game's own assets with the test board as level 1.
        std::filesystem::copy(engine::Assets::Root(), assets_.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(assets_ / "Level-2");
        std::filesystem::copy_file(std::filesystem::path(glimmer_test::TestAssetDir()) / "Boards" / "Every Type.json",
                                   assets_ / "Level-2" / "Level 1.json",
                                   std::filesystem::copy_options::overwrite_existing);
        WriteAssets();
        root_ = std::make_unique<ScopedAssetRoot>(assets_.Path());
        // No configured hosts: nothing leaves the machine.
        std::ofstream(assets_ / "offline-settings.json") << R"({"webApiHost": "", "locationHost": ""})";
        ::setenv("GLIMMER_SERVICES_SETTINGS", (assets_ / "offline-settings.json").c_str(), 1);

        engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
        engine::Screen::Reset();
        engine::Screen::SetSize(W, H);
        app::Options options;
        options.headless = true;
        options.level = level_;
        options.mode = mode_;
        options.autoplay = autoplay_;
        options.seed = seed_;
        app::ApplyDesktopSettings(options);
        ASSERT_TRUE(app::InstallInput(options));
        Root::PrefsHost::OpenInMemory();
        if (!firstRun_) Root::PrefsHost::Prefs().SetInt("TutorialHandKey", 1); // a player who played before
        app::RegisterScenes(options);
        engine::SceneManager::LoadSceneNow(app::GAME_SCENE);
        frame_ = std::make_unique<engine::OffscreenFrame>(W, H);
        ASSERT_TRUE(frame_->ok());
    }

    void TearDown() override {
        frame_.reset();
        engine::Runtime::Shutdown();
        Root::PrefsHost::Close();
        engine::Screen::Reset();
        ::unsetenv("GLIMMER_SERVICES_SETTINGS");
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Runtime::Step(1.0f / 60.0f);
    }

    // The aim waits for a shot: the level is on the board and the idle ball at the launch point.
    static bool AimWaiting() {
        const app::BoardParts& board = app::CurrentBoard();
        return board.aim && board.balls && board.aim->IsPlaying() &&
               board.aim->GetState() == Nalvo2::BallLinePreviewController::State::SHOW_PREVIEW &&
               !board.balls->IsBallRunning();
    }

    static void WaitForAim() {
        for (int i = 0; i < MAX_WAIT_FRAMES && !AimWaiting(); ++i) Step();
        ASSERT_TRUE(AimWaiting()) << "the level never got ready to aim";
        Step(2); // the board's pictures settle a frame after they are placed
    }

    // A point `length` world units from the launch point at `degrees` (counter-clockwise from +x).
    static engine::Vector3 AimPoint(float degrees, float length) {
        const engine::Vector3 start = app::CurrentBoard().aim->StartPoint();
        const float radians = degrees * 3.14159265f / 180.0f;
        return {start.x + length * std::cos(radians), start.y + length * std::sin(radians), 0};
    }

    static void Pointer(engine::PointerKind kind, engine::Vector3 world) {
        engine::PointerEvent e;
        e.kind = kind;
        e.position = engine::Camera::main()->WorldToScreenPoint(world).xy();
        engine::Input::Queue(e);
    }

    // Presses at the aim point and keeps it held.
    static void HoldAim(engine::Vector3 point) {
        Pointer(engine::PointerKind::Down, point);
        Step();
        Pointer(engine::PointerKind::Move, point);
        Step(3);
    }

    // Draws the scene as it is now; with GLIMMER_SHOT_DIR set, the picture is kept there for a look,
    // named after the test and `suffix`.
    void Draw(const std::string& suffix = "") {
        frame_->Draw();
        if (const char* dir = std::getenv("GLIMMER_SHOT_DIR")) {
            std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            std::replace(name.begin(), name.end(), '/', '-'); // a parameterised test's name
            frame_->SavePng(std::string(dir) + "/" + name + suffix + ".png");
        }
    }

    // Screen pixels from the bottom-left corner through the camera; the frame counts rows from the top.
    static engine::Vector2 ToScreen(engine::Vector3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world).xy();
    }
    engine::Rgba8 AtScreen(engine::Vector2 s) const {
        return frame_->PixelAt(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(H - s.y)));
    }
    engine::Rgba8 AtWorld(engine::Vector3 world) const { return AtScreen(ToScreen(world)); }

    // The part of that name under `root` (itself included), or none.
    static engine::GameObject* PartOf(engine::GameObject* root, const std::string& name) {
        std::vector<engine::Transform*> open{root ? root->transform() : nullptr};
        while (!open.empty() && open.back()) {
            engine::Transform* at = open.back();
            open.pop_back();
            if (at->gameObject()->name() == name) return at->gameObject();
            for (int i = 0; i < at->childCount(); ++i) open.push_back(at->GetChild(i));
        }
        return nullptr;
    }
    // Screen pixels of the middle of an interface object.
    static engine::Vector2 MiddleOf(engine::GameObject* object) {
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // A press and release at screen pixels `at`, a frame each.
    static void Click(engine::Vector2 at) {
        for (engine::PointerKind kind : {engine::PointerKind::Down, engine::PointerKind::Up}) {
            engine::PointerEvent e;
            e.kind = kind;
            e.position = at;
            engine::Input::Queue(e);
            Step();
        }
    }

    // A test's own changes to the copied assets, before the scene reads them.
    virtual void WriteAssets() {}

    int level_ = 1;        // 0: no level asked for
    std::string mode_ = "level";
    bool autoplay_ = false; // the built-in player plays the game
    int seed_ = 7;
    bool firstRun_ = true; // a first run starts its first game at once
    TempDir assets_;
    std::unique_ptr<ScopedAssetRoot> root_;
    std::unique_ptr<engine::OffscreenFrame> frame_;
};

} // namespace glimmer_test
