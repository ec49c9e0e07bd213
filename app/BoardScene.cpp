#include "app/BoardScene.h"

#include <algorithm>
#include <memory>

#include "core/board/BoardController.h"
#include "core/effect_controller/EffectConfigLoader.h"
#include "core/effect_controller/EffectController.h"
#include "core/helpers/AnchorByPlayArea.h"
#include "core/obstacle_runtime/ObstacleController.h"
#include "core/sound/SoundClipDataLoader.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/log/Debug.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/recipes/RecipeLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/aim/BallLinePreviewController.h"
#include "gameplay/aim/InputAimPointer.h"
#include "gameplay/balls/BallController.h"
#include "gameplay/balls/HistoryShotRecorder.h"
#include "gameplay/skills/SkillController.h"
#include "gameplay/skills/SkillData.h"
#include "gameplay/modes/GameController.h"
#include "gameplay/modes/LevelController.h"
#include "gameplay/modes/ClassicController.h"
#include "gameplay/modes/EndlessModeController.h"
#include "gameplay/modes/OneHundredBallController.h"
#include "screens/modes/ClassicScreenController.h"
#include "screens/modes/OneHundredScreenController.h"
#include "services/adpolicy/ABTestController.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float WALL_THICKNESS = 1.0f;
// Any value but the four sides centres a box on the play area.
constexpr auto CENTRED = static_cast<Nalvo2::AnchorByPlayArea::Anchor>(4);
// The label canvas is laid out for a 1080 x 1920 screen and scales with the real one.
constexpr Vector2 REFERENCE_RESOLUTION{1080, 1920};
// Over the obstacles (10) and under the balls (30), so a ball passing a label stays in sight.
constexpr int LABEL_CANVAS_ORDER = 20;
// The board's frame, glows, shadows, bricks, icons, labels and the blasts over them change little
// from frame to frame: the camera keeps them as one picture. The bursts (24 up), aim dots and
// balls are drawn over it every frame.
constexpr int CACHED_BELOW_ORDER = 24;
// The warning red of the look, for what keeps the player's data from being saved.
const engine::Color NOTICE_COLOUR = engine::Color::FromBytes(0xef, 0x53, 0x50);

engine::RecipeLibrary& Library() {
    static engine::RecipeLibrary library;
    return library;
}

engine::SpritePtr RecipeSprite(const std::string& path) {
    engine::RecipeLibrary& library = Library();
    engine::Problems problems;
    auto recipe = library.SpriteAt(path, problems);
    for (const std::string& p : problems) engine::Debug::LogWarning(p);
    return engine::RecipeSprites::SpriteFor(recipe);
}

// The world side of the board: the play area with its pictures, the walls, stop line and launch
// zone that the board's set-up places around it, and the parents of obstacles, balls and aim dots.
struct PlayField {
    engine::RectTransform* playRect = nullptr;
    engine::BoxCollider2D* playBox = nullptr;
    GameObject* walls = nullptr;
    GameObject* stop = nullptr;
    engine::BoxCollider2D* zone = nullptr;
    std::vector<Nalvo2::AnchorByPlayArea*> anchors;
    engine::Transform* obstacleParent = nullptr;
    engine::Transform* ballParent = nullptr;
    engine::Transform* dotParent = nullptr;
};

// A box kept just outside one side of the play area by the board's set-up.
GameObject* Wall(const std::string& name, Nalvo2::AnchorByPlayArea::Anchor side, Vector2 size,
                 engine::BoxCollider2D* playArea, engine::Transform* parent, PlayField& field) {
    GameObject* wall = GameObject::Create(name, parent);
    wall->SetLayer(WALL_LAYER);
    wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* anchor = wall->AddComponent<Nalvo2::AnchorByPlayArea>();
    anchor->m_PlayArea = playArea;
    anchor->m_Anchor = side;
    field.anchors.push_back(anchor);
    return wall;
}

// A sliced picture of `size` world units at `centre` under `parent`.
void Picture(const std::string& name, const std::string& sprite, Vector2 centre, Vector2 size, int order,
             engine::Transform* parent) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform()->SetLocalPosition({centre.x, centre.y, 0});
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(RecipeSprite(sprite));
    r->SetDrawMode(engine::SpriteDrawMode::Sliced);
    r->SetSize(size);
    r->SetSortingOrder(order);
}

engine::RectTransform* Rect(GameObject* obj) { return static_cast<engine::RectTransform*>(obj->transform()); }

GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    return GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent);
}

// A rect covering its whole parent.
engine::RectTransform* StretchedUi(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = Rect(UiObject(name, parent));
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// A text anchored at a point of its parent (anchor in parts of the parent's size).
engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size, int fontSize, engine::TextAnchor alignment) {
    GameObject* obj = UiObject(name, parent);
    engine::RectTransform* rect = Rect(obj);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* text = obj->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetFontStyle(engine::FontStyle::Bold);
    return text;
}

// One burst per board row a continue can clear, for the largest offer.
GameObject* ContinueEffects(const SceneRecords& records) {
    int rows = 1;
    for (const Nalvo2::ContinueConfig& offer : records.continueConfigs)
        for (const Nalvo2::ContinueContent& content : offer.Contents) rows = std::max(rows, content.DestroyRow);
    GameObject* holder = GameObject::Create("ContinueEffects");
    engine::Problems problems;
    auto tmpl = Library().TemplateAt("Templates/Effects/Continue Row", problems);
    for (const std::string& p : problems) engine::Debug::LogWarning(p);
    if (tmpl)
        for (int i = 0; i < rows; ++i) engine::Prefabs::Build(*tmpl, holder->transform());
    return holder;
}

PlayField BuildPlayField() {
    using Side = Nalvo2::AnchorByPlayArea::Anchor;
    PlayField field;
    const float w = BoardLayout::WIDTH, h = BoardLayout::HEIGHT;

    GameObject* playArea = GameObject::Create("PlayArea", std::make_unique<engine::RectTransform>());
    playArea->SetLayer(PLAY_AREA_LAYER);
    field.playRect = Rect(playArea);
    field.playRect->SetSizeDelta({w, h});
    // Laid out for a tall screen: the layout test raises the play area to the centre there, so
    // the scene places it that far lower, where wider screens keep it.
    const float restingY = BoardLayout::CENTRE_Y - Nalvo2::ABTestController::TALL_PLAY_AREA_RAISE.y;
    field.playRect->SetPosition({0, restingY, 0});
    field.playBox = playArea->AddComponent<engine::BoxCollider2D>();
    // The pictures go where the play area goes.
    Picture("Board", "Sprites/Board/Panel", {0, 0}, {w + 0.16f, h + 0.16f}, -20, field.playRect);
    Picture("Launch Line", "Sprites/Board/Launch Line", {0, -h / 2}, {w, 0.04f}, -19, field.playRect);

    field.walls = GameObject::Create("Walls");
    Wall("Left", Side::Left, {WALL_THICKNESS, h + 4}, field.playBox, field.walls->transform(), field);
    Wall("Right", Side::Right, {WALL_THICKNESS, h + 4}, field.playBox, field.walls->transform(), field);
    Wall("Top", Side::Top, {w + 2 * WALL_THICKNESS, WALL_THICKNESS}, field.playBox, field.walls->transform(), field);
    field.stop = Wall("Stop", Side::Bottom, {w + 2 * WALL_THICKNESS, WALL_THICKNESS}, field.playBox, nullptr, field);

    // The launch zone is the board itself: the launch point sits at its bottom edge.
    GameObject* zoneObj = GameObject::Create("LaunchZone");
    zoneObj->SetLayer(PLAY_AREA_LAYER);
    field.zone = zoneObj->AddComponent<engine::BoxCollider2D>();
    field.zone->SetSize({w, h});
    auto* zoneAnchor = zoneObj->AddComponent<Nalvo2::AnchorByPlayArea>();
    zoneAnchor->m_PlayArea = field.playBox;
    zoneAnchor->m_Anchor = CENTRED;
    field.anchors.push_back(zoneAnchor);

    field.obstacleParent = GameObject::Create("Obstacles")->transform();
    field.ballParent = GameObject::Create("Balls")->transform();
    field.dotParent = GameObject::Create("AimDots")->transform();
    return field;
}

// The interface side: the canvas over the board with the hit-point labels, the ball count, the
// ruby flight's group and the level, score and state lines.
struct Overlay {
    engine::RectTransform* hpParent = nullptr;
    engine::Text* ballCount = nullptr;
    engine::Transform* rubyGroup = nullptr;
};

Overlay BuildOverlay(engine::Camera* camera, BoardParts& parts) {
    Overlay overlay;
    GameObject* canvasObj = UiObject("Canvas", nullptr);
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(LABEL_CANVAS_ORDER);
    auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = REFERENCE_RESOLUTION;
    scaler->matchWidthOrHeight = 0.0f;
    overlay.hpParent = StretchedUi("HitPoints", canvasObj->transform());
    // The aim places the ball count beside the launch point, from the canvas centre.
    overlay.ballCount = Label("BallCount", canvasObj->transform(), {0.5f, 0.5f}, {0, 0}, {200, 50}, 34,
                              engine::TextAnchor::MiddleCenter);
    overlay.ballCount->SetSupportRichText(true);
    parts.levelText = Label("Level", canvasObj->transform(), {0.5f, 1.0f}, {0, -120}, {900, 80}, 56,
                            engine::TextAnchor::MiddleCenter);
    parts.scoreText = Label("Score", canvasObj->transform(), {0.5f, 1.0f}, {0, -200}, {900, 60}, 40,
                            engine::TextAnchor::MiddleCenter);
    parts.stateText = Label("State", canvasObj->transform(), {0.5f, 0.0f}, {0, 300}, {1000, 160}, 40,
                            engine::TextAnchor::MiddleCenter);
    parts.noticeText = Label("Notice", canvasObj->transform(), {0.5f, 1.0f}, {0, -40}, {1040, 70}, 26,
                             engine::TextAnchor::MiddleCenter);
    parts.noticeText->SetColor(NOTICE_COLOUR);
    overlay.rubyGroup = StretchedUi("RubyFlight", canvasObj->transform()); // over the texts
    return overlay;
}

} // namespace

BoardParts& CurrentBoard() {
    static BoardParts parts;
    return parts;
}

BoardParts BuildBoard(GameObject* root, engine::Camera* camera, SceneRecords& records) {
    BoardParts parts;
    camera->SetCachedBelow("Default", CACHED_BELOW_ORDER);
    const PlayField field = BuildPlayField();
    const Overlay overlay = BuildOverlay(camera, parts);

    // The controllers, in the order the driver starts them. The tall-screen layout test first: on
    // a tall screen it raises the play area before the board's set-up places the walls, stop line
    // and launch zone around it. Then the effects: their start hands the effect record to the
    // hit-point and disable systems and the obstacle groups.
    GameObject::Create("ABTestController", root->transform())->AddComponent<Nalvo2::ABTestController>()->m_PlayArea =
        field.playRect;
    auto* effects = GameObject::Create("EffectController", root->transform())->AddComponent<Nalvo2::EffectController>();
    effects->m_EffectConfig = Nalvo2::EffectConfigLoader().Load();
    effects->m_UserData = &records.userData;
    effects->m_ScoreFxParent = GameObject::Create("ScorePopups");
    effects->m_BottomWall = field.stop->transform();
    effects->m_PlayArea = field.playRect;
    effects->m_GroupEffect = overlay.rubyGroup;

    auto* board = GameObject::Create("BoardController", root->transform())->AddComponent<Nalvo2::BoardController>();
    board->m_Camera = camera;
    board->m_ParentObj = field.obstacleParent;
    board->m_ParentHP = overlay.hpParent;
    board->m_PlayAreaRect = field.playRect;
    board->m_PlayArea = field.playBox;
    for (Nalvo2::AnchorByPlayArea* anchor : field.anchors) board->m_AnchorsPlayArea.emplace_back(anchor);
    for (Nalvo2::BallData* data : {&records.levelMode.ballData, &records.classicMode.ballData,
                                   &records.balls100Mode.ballData, &records.rapidMode.ballData})
        board->m_BallScaleTargets.push_back([data](float scale) { data->SetScale(scale); });
    parts.board = board;

    parts.obstacles =
        GameObject::Create("ObstacleController", root->transform())->AddComponent<Nalvo2::ObstacleController>();

    // Before the ball controller, so the ball count-up after an add-balls ends at the new total.
    auto* skills = GameObject::Create("SkillController", root->transform())->AddComponent<Nalvo2::SkillController>();
    skills->m_SkillData = Nalvo2::LoadSkillData();
    skills->m_UserData = &records.userData;
    parts.skills = skills;
    auto recorder = std::make_shared<Nalvo2::HistoryShotRecorder>();

    auto* balls = GameObject::Create("BallController", root->transform())->AddComponent<Nalvo2::BallController>();
    balls->m_BallsTemplateData = &records.ballsTemplate;
    balls->m_BallInfos = &records.ballInfos;
    balls->m_UserData = &records.userData;
    balls->m_ParentBalls = field.ballParent;
    balls->m_StopBallObj = field.stop;
    balls->m_TextBallCount = overlay.ballCount;
    balls->m_ObsController = parts.obstacles;
    balls->m_History = recorder;
    skills->m_BallController = balls;
    parts.balls = balls;

    auto* aim = GameObject::Create("BallLinePreviewController", root->transform())
                    ->AddComponent<Nalvo2::BallLinePreviewController>();
    aim->m_BallsTemplateData = &records.ballsTemplate;
    aim->m_GamePlayData = &records.gamePlay;
    aim->m_Camera = camera;
    aim->m_PreviewArea = field.zone;
    aim->m_PlayAreaRect = field.playRect;
    aim->m_ParentObj = field.dotParent;
    aim->m_BallCountRect = Rect(overlay.ballCount->gameObject());
    aim->m_Pointer = std::make_shared<Nalvo2::InputAimPointer>();
    aim->m_History = recorder;
    parts.aim = aim;

    auto* level = GameObject::Create("LevelController", root->transform())->AddComponent<Nalvo2::LevelController>();
    level->m_ListLevels = &records.listLevels;
    level->m_BallData = &records.levelMode.ballData;
    level->m_LevelNewConfig = &records.levelNewConfig;
    level->m_GamePlayData = &records.gamePlay;
    level->m_ContinueEffect = ContinueEffects(records);
    parts.level = level;

    // The other single-player modes; the game flow keeps exactly one mode's object active.
    auto* classic =
        GameObject::Create("ClassicController", root->transform())->AddComponent<Nalvo2::ClassicController>();
    classic->m_GamePlayData = &records.gamePlay;
    classic->m_ContinueEffect = ContinueEffects(records);
    parts.classic = classic;
    auto* balls100 = GameObject::Create("OneHundredBallController", root->transform())
                         ->AddComponent<Nalvo2::OneHundredBallController>();
    balls100->m_ListLevels = &records.listLevelBalls100;
    balls100->m_GamePlayData = &records.gamePlay;
    balls100->m_EffectConfig = effects->m_EffectConfig.get();
    parts.balls100 = balls100;
    auto* rapid =
        GameObject::Create("EndlessModeController", root->transform())->AddComponent<Nalvo2::EndlessModeController>();
    rapid->listLevels = records.rapidPatterns;
    rapid->listNames = records.rapidPatternNames;
    rapid->m_GameProgress = &records.gameProgress;
    rapid->m_GamePlayData = &records.gamePlay;
    rapid->m_Ruby = &records.userData.Ruby;
    parts.rapid = rapid;
    // The mode screens hear a mode's pre-play event before the game flow answers it with the play event.
    auto* classicScreen = GameObject::Create("ClassicScreenController", root->transform())
                              ->AddComponent<Nalvo2::ClassicScreenController>();
    classicScreen->m_GameProgress = &records.gameProgress;
    classicScreen->m_UserData = &records.userData;
    parts.classicScreen = classicScreen;
    auto* balls100Screen = GameObject::Create("OneHundredScreenController", root->transform())
                               ->AddComponent<Nalvo2::OneHundredScreenController>();
    balls100Screen->m_GameProgress = &records.gameProgress;
    balls100Screen->m_UserData = &records.userData;
    parts.balls100Screen = balls100Screen;

    auto* game = GameObject::Create("GameController", root->transform())->AddComponent<Nalvo2::GameController>();
    game->m_LevelModeData = &records.levelMode;
    game->m_ClassicModeData = &records.classicMode;
    game->m_Balls100ModeData = &records.balls100Mode;
    game->m_RapidModeData = &records.rapidMode;
    game->m_Level = level;
    game->m_Classic = classic;
    game->m_OneHundredBall = balls100;
    game->m_RapidMode = rapid;
    game->m_BallController = balls;
    game->m_BallLineController = aim;
    game->m_SkillController = skills;
    game->m_Walls = field.walls;
    game->m_ParentHitPoint = overlay.hpParent->gameObject();
    game->m_ParentObs = field.obstacleParent->gameObject();
    // Level mode is live at the start: the ball, aim and skill controllers get its records.
    game->SetModeData(&records.levelMode);
    parts.game = game;

    GameObject* soundObj = GameObject::Create("SoundController", root->transform());
    auto* sound = soundObj->AddComponent<Nalvo2::SoundController>();
    sound->m_AudioSource = soundObj->AddComponent<engine::AudioSource>();
    sound->m_SoundData = Nalvo2::LoadSoundClipData();
    // The record lives as long as the run; the controller only borrows it.
    sound->m_UserData = std::shared_ptr<Nalvo2::UserData>(std::shared_ptr<void>(), &records.userData);

    CurrentBoard() = parts;
    return parts;
}

} // namespace app
