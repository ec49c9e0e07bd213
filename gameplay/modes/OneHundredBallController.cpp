/*
 * Runs a one-shot game from game events. A start event draws a level, spawns its obstacles and
 * pairs its two holes; the next-turn event counts what is left, clears the board and raises a win
 * or a game over. m_IsPlaying ties these together: it is set at the end of a spawn that accepted
 * at least one placement and cleared by the decision or the menu, so a next-turn event outside a
 * running game has no effect. StartGame clears the board before it spawns, because SpawnLevel
 * itself does not.
 */
#include "gameplay/modes/OneHundredBallController.h"

#include <algorithm>
#include <random>

#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/LevelComponent.h"
#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableComponent.h"
#include "core/groups/Groups.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "events/progress/ProgressSystems.h"
#include "gameplay/modes/BoardQueries.h"
#include "services/IDataService.h"
#include "services/hub/ServicesManager.h"

namespace Nalvo2 {
namespace {

bool RemoteBool(const char* key, bool defaultValue) {
    Root::IDataService* remote = ServicesManager::DataRemote();
    return remote ? remote->GetBool(key, defaultValue) : defaultValue;
}

engine::Transform* TransformOf(int id) {
    const TransformComponent* t = Components::MapTransform->Find(id);
    return t ? t->Value.Get() : nullptr;
}

// The hole effects' glow is drawn three hole widths across; at this part of the hole's own
// scale it rings the hole instead of covering the bricks around it.
constexpr float HOLE_EFFECT_SCALE = 0.5f;

// A copy of the hole effect at the hole, playing; none without a template.
engine::GameObject* HoleEffect(const engine::Ref<engine::GameObject>& tmpl, const engine::Transform* hole) {
    if (!tmpl) return nullptr;
    engine::GameObject* fx = engine::Instantiate(tmpl.Get());
    fx->transform()->SetPosition(hole->position());
    // lossyScale is the world scale, and the copy is instantiated without a parent, so a hole
    // under a scaled parent still gets a matching effect: world scale 2 gives 1.
    fx->transform()->SetLocalScale(hole->lossyScale() * HOLE_EFFECT_SCALE);
    fx->SetActive(true);
    if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
    return fx;
}

} // namespace

void OneHundredBallController::BehaviourStart(EventController* eventController) { m_EventController = eventController; }

void OneHundredBallController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW: StartGame(); break;
    case GameEvent::TEST_NEXT_TURN: Decide(); break;
    case GameEvent::CLICK_MENU:
        m_IsPlaying = false;
        if (Systems::Disable) Systems::Disable->ClearAllObstacle();
        break;
    case GameEvent::SHOW_CONTINUE: RetireRowsAfterContinue(); break;
    default: break;
    }
}

Random& OneHundredBallController::Draws() {
    // Seeded on first use unless SetSeedSource came first; the mask drops the sign bit, so the
    // seed is never negative.
    if (!m_Random) m_Random.emplace(static_cast<int32_t>(std::random_device{}() & 0x7FFFFFFF));
    return *m_Random;
}

void OneHundredBallController::StartGame() {
    Components::GameMode = Mode::OneHundred;
    if (Systems::HitPoint) Systems::HitPoint->GameMode = Mode::OneHundred;
    // SpawnLevel does not reset these, and a leftover id would let PairHoles match a hole of the
    // last game.
    blackHoleObjID = whiteHoleObjID = 0;
    if (Systems::Disable) Systems::Disable->ClearAllObstacle();
    CurrentLevel = m_ListLevels ? m_ListLevels->GetRandom(Draws()) : nullptr;
    SpawnLevel(CurrentLevel);
    if (m_EventController) m_EventController->RaiseEvent(GameEvent::LOG_PLAY, Box(Mode::OneHundred), {0});
    if (Systems::DailyMission) Systems::DailyMission->AddValueMission("play100Balls3Times", 1);
}

void OneHundredBallController::SpawnLevel(std::shared_ptr<const LevelData> level) {
    m_LevelData = level;
    m_IsPlaying = false;
    if (!level) {
        engine::Debug::LogError("No Level Data");
        return;
    }
    BoardComponent* board = BoardToSpawnOn();
    if (!board) return;
    // Drawn after the level itself and from the same source, so a fixed seed repeats both draws as
    // long as their order stays.
    if (Components::Level) Components::Level->random.emplace(Draws().Next(1, 100));

    // Unknown types are logged by the board and left out, also of the row count; so are blocks
    // outside the board's columns, which no ball could reach.
    std::vector<std::pair<const ObstacleData*, ObstacleTypeRef>> placements;
    int topRow = 0;
    // Column 0 is the middle: on 7 columns halfCols is 3, so Col -3 becomes 0 and Col 3 becomes 6.
    // A block 2 wide at Col 3 ends at 8 and is refused. The wide type keeps an extreme Col from
    // overflowing the sum.
    const long long halfCols = board->totalColView / 2;
    for (const ObstacleData& o : level->ObsData) {
        ObstacleTypeRef type = board->GetObstacleTypeData(o.TypeID);
        if (!type) continue;
        const long long firstCol = o.Col + halfCols;
        if (o.Row < 0 || firstCol < 0 || firstCol + type->Width > board->totalColView) {
            engine::Debug::LogError("Obstacle " + std::to_string(o.TypeID) + " outside the board at (" +
                                    std::to_string(o.Row) + ", " + std::to_string(o.Col) + ")");
            continue;
        }
        // A block grows upward from its Row: Row 13 with Height 2 reaches row 14. With 10 visible
        // rows the table below then gets max(9, 14) + 1 = 15 rows.
        topRow = std::max(topRow, o.Row + type->Height - 1);
        placements.emplace_back(&o, std::move(type));
    }
    // Never fewer rows than the view has.
    Components::LevelTable =
        std::make_shared<LevelTableComponent>(std::max(board->totalRowView - 1, topRow) + 1, board->totalColView);
    LevelTableComponent* table = Components::LevelTable.get();
    table->MaxRowView = board->totalRowView - 2;
    // The switch defaults to on, so the hook is also installed when there is no remote data
    // service to ask.
    if (RemoteBool("EnableAutoBallBack", true)) {
        table->totalHP = 0;
        table->onClearHP = [self = engine::Ref<OneHundredBallController>(this), table] {
            table->onClearHP = nullptr;
            if (OneHundredBallController* controller = self.Get()) controller->Raise(GameEvent::TEST_BALLS_BACK);
        };
    }
    // No view rule in this mode: every obstacle shows.
    const bool showOutside = board->isShowOutsideObstacle;
    // Forced on for this spawn only and put back after the loop, since Level mode uses the same
    // board.
    board->isShowOutsideObstacle = true;
    if (m_GamePlayData) board->startPosY = m_GamePlayData->StartPosY;
    m_DictData.clear();
    for (const auto& [data, type] : placements) SpawnOneObstacle(*data, *type);
    board->isShowOutsideObstacle = showOutside;
    // Has to wait for the whole loop: the level may list its holes in either order, and pairing
    // needs both ids.
    PairHoles();
    // A level with no usable placement stays out of play, so its empty board is not decided as a
    // win.
    m_IsPlaying = !placements.empty();
}

void OneHundredBallController::SpawnOneObstacle(const ObstacleData& data, const ObstacleTypeData& type) {
    engine::GameObject* obj = Components::Board->SpawnObstacle(data, type);
    if (!obj) return;
    const int id = obj->GetInstanceID();
    m_DictData[id] = data;
    if (!type.Hole.IsContain) return;
    // The hole part brings its own group, which the type-id table does not give.
    const bool black = type.Hole.IsBlackHole;
    (black ? blackHoleObjID : whiteHoleObjID) = id;
    const std::shared_ptr<IObstacleGroup>& group = black ? Groups::BlackHole : Groups::ObstacleGeneric;
    // A group component the obstacle already has is kept. The group still hears of the new
    // obstacle below, whichever way the component got there.
    if (!Components::MapObstacleGroup->IsContain(id))
        Components::MapObstacleGroup->Add(id, std::make_shared<ObstacleGroupComponent>(
                                                  std::vector<std::shared_ptr<IObstacleGroup>>{group}));
    if (group) group->OnNewObstacle(id);
}

void OneHundredBallController::PairHoles() {
    if (!whiteHoleObjID || !blackHoleObjID) {
        if (whiteHoleObjID || blackHoleObjID) engine::Debug::LogError("100 Balls level with one hole only: no pairing");
        return;
    }
    engine::Transform* white = TransformOf(whiteHoleObjID);
    engine::Transform* black = TransformOf(blackHoleObjID);
    if (!white || !black) return;
    // Both components get the same two transforms, white first; only the flag tells them apart.
    auto whiteHole = std::make_shared<HoleComponent>(false, white, black);
    auto blackHole = std::make_shared<HoleComponent>(true, white, black);
    if (m_EffectConfig) {
        blackHole->ObjFX = HoleEffect(m_EffectConfig->BlackHole, black);
        whiteHole->ObjFX = HoleEffect(m_EffectConfig->WhiteHole, white);
    }
    Components::MapHole->Add(whiteHoleObjID, whiteHole);
    Components::MapHole->Add(blackHoleObjID, blackHole);
}

void OneHundredBallController::Decide() {
    if (!m_IsPlaying) return;
    // Cleared before any event goes out, so a next-turn event raised while the result is handled
    // cannot decide the game twice.
    m_IsPlaying = false;
    // Counted before the clear, which would otherwise remove the very obstacles that mean a loss.
    const int remain = Systems::HitPoint ? Systems::HitPoint->GetCountObstacleRemain() : 0;
    if (Systems::Disable) Systems::Disable->ClearAllObstacle();
    if (remain > 0) {
        // Without a parameter array: listeners of this mode's game over read none.
        if (m_EventController) m_EventController->RaiseEvent(GameEvent::TEST_GAME_OVER, Box(this));
        return;
    }
    Raise(GameEvent::TEST_WIN);
    if (Systems::DailyMission) Systems::DailyMission->AddValueMission("complete100Balls3Times", 1);
}

void OneHundredBallController::RetireRowsAfterContinue() {
    const auto ids = Components::MapObstacle->GetArrayObjID();
    for (int id : *ids) {
        if (!IsLiveObstacle(id) || !Components::MapHitPoint->IsContain(id)) continue;
        // Rows up to and including 2 go; row 3 stays.
        if (Components::MapObstacle->Get(id).Row > 2) continue;
        if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id)) groups->DisableObstacle(id);
    }
}

void OneHundredBallController::Raise(GameEvent gameEvent, const Params& param) {
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

} // namespace Nalvo2
