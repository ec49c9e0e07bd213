#pragma once
// The board controller of Classic, the endless board mode: a game starts with one row at the
// top of the view; every turn end moves every obstacle down exactly one row (no solver) and adds
// the next wave's row; an obstacle with hit points reaching row 0 loses, after the whole move,
// and the next row is spawned all the same. A continue destroys the obstacles with hit points
// in rows 0 to 2. Classic has its own grid on the shared play area (ModeBoardGeometry) and uses
// the board's obstacle factory.
#include <map>
#include <optional>
#include <vector>

#include "core/board/ObstacleData.h"
#include "core/components/Random.h"
#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/balls/GamePlayData.h"
#include "gameplay/modes/ClassicSpawnData.h"
#include "gameplay/modes/ModeBoardGeometry.h"

namespace Nalvo2 {

class ClassicController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    // Rows the board is tall: the new row enters at m_TotalRow - 2, the highest visible row.
    static constexpr int TOTAL_ROW = 14;
    // A row holds up to 12 entries (the add-ball item, a bonus item and up to 10 bricks).
    static constexpr int TOTAL_COLUMN = 12;
    static constexpr int CONTINUE_ROWS = 3; // a continue clears rows 0 to 2
    static constexpr int MISSION_TURNS_WAVE = 51;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    // Switched off (another mode chosen): the board gets its own grid back.
    void OnDisable() override { m_Geometry.Restore(); }

    // Where the engine draws come from; fixed for reproducible games, from the device otherwise.
    void SetSeedSource(int seed) { m_Random.emplace(seed); }

    void SpawnNewRow(int wave);
    // One row down for every live obstacle; SHOW_WARNING per obstacle with hit points reaching
    // row 1, SHOW_CONTINUE once after the move when one reached row 0.
    void MoveAllObstacleDown();
    void ClearOldObstacle();

    int m_TotalRow = TOTAL_ROW;
    int m_TotalColumn = TOTAL_COLUMN;
    GamePlayData* m_GamePlayData = nullptr;
    engine::Ref<engine::GameObject> m_ContinueEffect; // its first three children are the continue effects
    bool m_IsShowOutsideObstacle = false;
    ClassicSpawnData m_SpawnData;

    // State, for the screens and the tests.
    int WaveIndex() const { return m_WaveIndex; }
    const std::vector<int>& NewRowObsArr() const { return m_NewRowObsArr; }
    const std::map<int, ObstacleData>& DictData() const { return m_DictData; }

private:
    void StartGame();
    void NextTurn();
    bool Setup();
    int SpawnObsById(int typeId);
    void UpdateObstacleEndTurn();
    void ResetObsPosAfterClickContinue();
    void ContinueAfterLoseOld();
    void PlaceContinueEffects();
    Random& Draws();
    void Raise(GameEvent gameEvent, const Params& param = {});

    engine::Ref<EventController> m_EventController;
    ModeBoardGeometry m_Geometry{0.1f, 0.5f};
    std::map<int, ObstacleData> m_DictData;
    std::vector<int> m_NewRowObsArr;
    std::vector<engine::Ref<engine::ParticleSystem>> m_ContinueEffects;
    int m_WaveIndex = 1;
    engine::Vector2 m_NextStartPos;
    std::optional<Random> m_Random;
};

} // namespace Nalvo2
