#pragma once
// The per-board state of the current game: one for the player's board, one for the
// opponent's live view in a match.
#include <memory>
#include <optional>
#include <vector>

#include "core/components/ComponentMap.h"
#include "core/components/PlayerStateRecords.h"
#include "core/components/Random.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {

struct BrickComponent;
struct BallComponent;
class LevelTableComponent;
class BallPoolComponent;

class LevelComponent {
public:
    LevelComponent();

    void SetGameOver(bool value) { isGameOver = value; }
    // minimum + r * (maximum - minimum), r the generator's next double in [0, 1).
    float GetRandomNumber(float minimum, float maximum);

    int shotCount = 0;
    std::vector<BrickInfo> streamBricksInfo;
    bool isUpdateNewTurn = false;
    std::shared_ptr<ComponentMap<BrickComponent>> bricks; // opponent's board only
    std::shared_ptr<ComponentMap<BallComponent>> balls;   // opponent's board only
    std::shared_ptr<LevelTableComponent> table;
    int minRow = 0, maxRow = 0;
    int totalRowView = 0, totalColumnView = 0;
    bool isShowOutsideView = false;
    engine::Ref<engine::Transform> parentBrickObj, parentHpObj, parentBallObj;
    engine::Ref<engine::GameObject> stopObj;
    int totalBalls = 0;
    std::optional<Random> random;
    float startPosY = 0.0f;
    float playSizeX = 0.0f;
    bool isGameOver = false;
    bool isEndlessBall = false;
    engine::Vector3 shootDirect{1, 1, 1};
    std::shared_ptr<BallPoolComponent> ballPool;
};

} // namespace Nalvo2
