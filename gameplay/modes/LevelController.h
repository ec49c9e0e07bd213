#pragma once
// The board controller of Level mode (and of PvP stages, which play the room's level on the same
// board). Loads a level into the store and the grid, ends each turn with the win check and
// otherwise moves the board down: one row when the lowest obstacle with hit points is near the
// bottom, several timed rows (each adding balls) when it is far up. A brick with hit points
// reaching the bottom row loses; a continue clears the bottom rows and play goes on.
// The geometry, the obstacle factory and the one-row move belong to the board (BoardComponent).
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/board/ObstacleData.h"
#include "core/obstacles/ObstacleTypeLoader.h"
#include "core/components/Random.h"
#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/GamePlayData.h"
#include "gameplay/levels/LevelData.h"
#include "gameplay/levels/LevelNewConfig.h"
#include "gameplay/levels/ListLevelsData.h"
#include "gameplay/modes/ContinueConfig.h"

namespace Nalvo2 {

class LevelController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    static constexpr const char* TUTORIAL_LEVEL = "Level-Tutorial-2";
    // The lowest obstacle with hit points from this row up brings the repeated line-down.
    static constexpr int MULTI_LINE_DOWN_ROW = 10;
    // The repeated line-down stops once that obstacle is in this row or below.
    static constexpr int MULTI_LINE_DOWN_STOP_ROW = 8;
    static constexpr int BALLS_PER_EXTRA_ROW = 5;
    // Rows a level may use; a placement above is refused (the grid is as tall as the level).
    static constexpr int MAX_LEVEL_ROW = 500;

    LevelController();

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // A level into the store and the grid; the current catalogue level when none is given.
    void SpawnLevel(std::shared_ptr<const LevelData> level);
    void SpawnTutorialShoot(int step);
    void ClearOldObstacle();
    // Stops a running repeated line-down and takes back its shot lock and its ball bonus.
    void StopLineDown();
    // Where the level seeds come from; fixed for reproducible games, from the device otherwise.
    void SetSeedSource(int seed) { m_SeedSource.emplace(seed); }

    // Scene references and authored records.
    ListLevelsData* m_ListLevels = nullptr;
    BallData* m_BallData = nullptr; // Level mode's ball record, owned by the game flow
    LevelNewConfig* m_LevelNewConfig = nullptr;
    GamePlayData* m_GamePlayData = nullptr;
    engine::Ref<engine::GameObject> m_ContinueEffect; // its children are the continue effects
    bool m_IsShowOutsideObstacle = false;

    std::shared_ptr<const LevelData> CurrentLevel;

    // State, for the screens and the tests.
    int MaxRow() const { return m_MaxRow; }
    int MinRow() const { return m_MinRow; }
    bool IsLineDownRunning() const { return m_LineDownRoutine != 0; }
    const std::vector<int>& ListObstacleObjID() const { return m_ListObstacleObjID; }
    const std::map<int, ObstacleData>& DictData() const { return m_DictData; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& ContinueEffects() const { return m_ContinueEffects; }

private:
    void StartGame();
    void NextTurn();
    void SpawnOneObstacle(const ObstacleData& data, const ObstacleTypeData& type);
    // A new board grid of `rows` rows for the next level or tutorial shot.
    void NewGrid(int rows);
    void CheckWin();
    void SetHistoryLevelBricksInfo();
    void SetStreamLevelBricksInfo();
    void Raise(GameEvent gameEvent, const Params& param = {});
    void RaiseFrom(const Box& sender, GameEvent gameEvent, const Params& param);
    int DrawSeed();

    // The line-down, the loss and the continue.
    void LineDown();
    void MoveAllObstacleDown();
    engine::Routine IE_LineDown();
    void ContinueAfterLose(const ContinueConfig& config);
    void ResetObsPosAfterClickContinue();
    void HandleContinue(const ContinueContent& content);
    void CheckWinAfterContinue();

    engine::Ref<EventController> m_EventController;
    std::map<int, ObstacleData> m_DictData;
    std::shared_ptr<const LevelData> m_LevelData;
    std::vector<engine::Ref<engine::ParticleSystem>> m_ContinueEffects;
    int m_MaxRow = 0;
    int m_MinRow = 0;
    bool m_HasLevel = false; // a level (or tutorial shot) with something on the board is in play
    engine::Vector3 m_NextStartPos;
    int m_LineDownRoutine = 0;
    std::shared_ptr<const LevelData> m_TutorialLevelData;
    int m_ABTestArt = -1;
    std::vector<int> m_ListObstacleObjID;
    std::optional<Random> m_SeedSource;
};

} // namespace Nalvo2
