#pragma once
// An obstacle type: what every obstacle of one kind is made of. Authored as one JSON record per
// type; the board, the modes and the editor keep them in tables keyed by `Id`. Every part field
// always holds a record; a part whose `IsContain` is false is ignored whatever else it holds.
#include <memory>
#include <string>
#include <vector>

#include "engine/recipes/ObjectTemplate.h"
#include "engine/recipes/SpriteRecipe.h"

namespace Nalvo2 {

using TemplateRef = std::shared_ptr<const engine::ObjectTemplate>;
using SpriteRef = std::shared_ptr<const engine::SpriteRecipe>;

enum class LaserType : int { Verticle = 0, Horizontal = 1, Both = 2, Around = 3 };

// The obstacle's pictures by hit-point band; the hit-point rules index it from 0 to 10.
struct SpriteHitPointData {
    static constexpr size_t MIN_SPRITES = 11;
    std::string name;
    std::vector<SpriteRef> sprites;
};

struct ComponentData {
    bool IsContain = false;
};

struct HitPointData : ComponentData {
    TemplateRef HpTemplate;     // the label on the board's label canvas
    TemplateRef HpMeshTemplate; // the same label as world text, for the second boards
    std::shared_ptr<const SpriteHitPointData> SpriteHp;
};

struct RotateData : ComponentData {
    bool IsClockwise = false;
    float Speed = 0.0f; // degrees per second
};

struct LaserData : ComponentData {
    TemplateRef LaserTemplate; // read only by the 100 Balls board; the others use the board's beams
    LaserType Type = LaserType::Verticle;
};

struct ExploseData : ComponentData {
    TemplateRef TemplateLine; // the column line, and the row line as well
    TemplateRef TemplateArea;
    LaserType Type = LaserType::Verticle;
};

struct ChangeDirectData : ComponentData {
    float AngleMin = 0.0f; // degrees
    float AngleMax = 0.0f;
};

struct AddBallData : ComponentData {
    TemplateRef BallTemplate; // authored; the flying ball is a copy of the current skin instead
};

struct StaticObstacleData : ComponentData {
    bool IsGoThrough = false; // true: does not hold up what rests on it during a line-down
};

struct ShadowData : ComponentData {};

struct HoleData : ComponentData {
    bool IsBlackHole = false;
};

struct SoundData : ComponentData {
    std::string Audio; // asset path of the hit sound's recipe; becomes the clip once clips exist
};

struct ObstacleTypeData {
    std::string name; // the asset's name: spawned obstacles are named after it
    int Id = 0;
    TemplateRef Template;
    int Width = 1;
    int Height = 1;
    bool IsBooster = false;
    bool IsTriangle = false;
    AddBallData AddBall;
    ChangeDirectData ChangeDirect;
    ExploseData Explose;
    HitPointData HitPoint;
    LaserData Laser;
    RotateData Rotate;
    ShadowData Shadow;
    StaticObstacleData StaticObstacle;
    HoleData Hole;
    SoundData Sound;
};

using ObstacleTypeRef = std::shared_ptr<const ObstacleTypeData>;

} // namespace Nalvo2
