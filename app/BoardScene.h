#pragma once
// The board half of the game scene: the play area with its walls, stop line and launch zone (the
// board's set-up places them around it), the parents of obstacles, balls and aim dots, the label
// canvas, and under the scene root the board, obstacle, ball, aim, mode, mode screen and game-flow
// controllers in their start order.
#include "app/SceneRecords.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {
class BoardController;
class ObstacleController;
class BallController;
class BallLinePreviewController;
class LevelController;
class ClassicController;
class OneHundredBallController;
class EndlessModeController;
class ClassicScreenController;
class OneHundredScreenController;
class GameController;
class SkillController;
} // namespace Nalvo2

namespace app {

struct BoardParts {
    Nalvo2::BoardController* board = nullptr;
    Nalvo2::ObstacleController* obstacles = nullptr;
    Nalvo2::SkillController* skills = nullptr;
    Nalvo2::BallController* balls = nullptr;
    Nalvo2::BallLinePreviewController* aim = nullptr;
    Nalvo2::LevelController* level = nullptr;
    Nalvo2::ClassicController* classic = nullptr;
    Nalvo2::OneHundredBallController* balls100 = nullptr;
    Nalvo2::EndlessModeController* rapid = nullptr;
    Nalvo2::ClassicScreenController* classicScreen = nullptr;
    Nalvo2::OneHundredScreenController* balls100Screen = nullptr;
    Nalvo2::GameController* game = nullptr;
    engine::Text* stateText = nullptr; // the game's state line and hints, over the board
    engine::Text* scoreText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* noticeText = nullptr; // what keeps the player's data from being saved, if anything
};

// The play area on a tall screen (such as the headless 1080 x 1920 one), in world units: the
// camera shows y from -5 to 5. Wider screens show it lower (see the tall-screen layout test).
struct BoardLayout {
    static constexpr float WIDTH = 5.4f;
    static constexpr float HEIGHT = 6.4f;
    static constexpr float CENTRE_Y = 0.6f;
    static constexpr float BOTTOM = CENTRE_Y - HEIGHT / 2;
    static constexpr float TOP = CENTRE_Y + HEIGHT / 2;
};

// Layers of the board's colliders, as the ball and aim records' masks name them.
constexpr int WALL_LAYER = 8;
constexpr int LAUNCH_ZONE_LAYER = 31; // on no cast mask
constexpr int PLAY_AREA_LAYER = LAUNCH_ZONE_LAYER;

BoardParts BuildBoard(engine::GameObject* root, engine::Camera* camera, SceneRecords& records);

// The last board built, for the desktop keys, the auto-player and the tests.
BoardParts& CurrentBoard();

} // namespace app
