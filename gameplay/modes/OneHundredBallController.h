#pragma once
// The board controller of 100 Balls: one shot at a pre-made level drawn from the bag. When the
// balls are back the game is decided: an empty board wins (TEST_WIN), anything left with hit
// points loses (TEST_GAME_OVER without parameters). No line-down, no warning, no continue; every
// obstacle is shown, also above the visible rows. A level may hold one black and one white hole,
// which are paired after the spawn. Uses the Level board's geometry and the board's factory.
#include <map>
#include <memory>
#include <optional>

#include "core/board/ObstacleData.h"
#include "core/obstacles/ObstacleTypeData.h"
#include "core/components/Random.h"
#include "core/driver/EventController.h"
#include "core/effects/EffectConfig.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/balls/GamePlayData.h"
#include "gameplay/levels/ListLevelBalls100.h"

namespace Nalvo2 {

class OneHundredBallController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    // Hole types take ids from here up; the type-id table gives them no group.
    static constexpr int HOLE_TYPE_FROM = 800;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    void SetSeedSource(int seed) { m_Random.emplace(seed); }
    void SpawnLevel(std::shared_ptr<const LevelData> level);

    ListLevelBalls100* m_ListLevels = nullptr;
    GamePlayData* m_GamePlayData = nullptr;
    const EffectConfig* m_EffectConfig = nullptr; // its BlackHole and WhiteHole templates
    std::shared_ptr<const LevelData> CurrentLevel;

    int BlackHoleObjID() const { return blackHoleObjID; }
    int WhiteHoleObjID() const { return whiteHoleObjID; }
    const std::map<int, ObstacleData>& DictData() const { return m_DictData; }

private:
    void StartGame();
    void Decide();
    void SpawnOneObstacle(const ObstacleData& data, const ObstacleTypeData& type);
    void PairHoles();
    void RetireRowsAfterContinue();
    Random& Draws();
    void Raise(GameEvent gameEvent, const Params& param = {});

    engine::Ref<EventController> m_EventController;
    std::map<int, ObstacleData> m_DictData;
    std::shared_ptr<const LevelData> m_LevelData;
    int blackHoleObjID = 0;
    int whiteHoleObjID = 0;
    bool m_IsPlaying = false; // a level is on the board and its shot not decided yet
    std::optional<Random> m_Random;
};

} // namespace Nalvo2
