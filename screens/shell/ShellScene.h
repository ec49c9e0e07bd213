#pragma once
// The interface half of the game scene: the screen canvas (1080 x 1920, letterboxed) with the
// menu, the in-game screen and the popups built from their layouts, and the screen controller
// under the scene root with its parts found by name.
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

namespace Nalvo2 {

class BallController;
class BallLinePreviewController;
class ListLevelsData;
class ScreenController;
class SkillController;
class SwipeMenu;
class UserData;

struct ShellParts {
    ScreenController* screens = nullptr;
    SwipeMenu* swipe = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* menu = nullptr;
    engine::GameObject* ingame = nullptr;
    engine::GameObject* popups = nullptr; // the popup stack's object
    class TargetEffect* reward = nullptr;
    class ToastController* toast = nullptr;
    class HowToPlayController* howToPlay = nullptr;
};

struct ShellRecords {
    UserData* userData = nullptr;
    ListLevelsData* levels = nullptr;
    SkillController* skills = nullptr;
    BallController* balls = nullptr;          // takes the recall button and its blink
    BallLinePreviewController* aim = nullptr; // takes the fine-tune slider, the "+ n" text, the tutorial arrows and hand
};

class ShellScene {
public:
    static constexpr const char* MENU = "Templates/Screens/Menu";
    static constexpr const char* INGAME = "Templates/Screens/InGame";
    static constexpr const char* POPUPS = "Templates/Screens/Popups/";
    static constexpr const char* SCREENS = "Templates/Screens/";
    // Over the board and its labels.
    static constexpr int CANVAS_ORDER = 100;

    static ShellParts Build(engine::Transform* root, const ShellRecords& records);
};

} // namespace Nalvo2
