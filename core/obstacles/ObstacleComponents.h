#pragma once
// The store records of one obstacle, one per part its type has (the parts' records are kept in
// the store map of that part under the obstacle's id), and the one-record form the second
// boards keep instead.
#include <memory>
#include <optional>

#include "core/obstacles/ObstacleTypeData.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Nalvo2 {

struct TextMeshComponent;

// Row, column and size in cells, and the line-down solver's state.
struct ObstacleComponent {
    ObstacleComponent(int row, int col, int width, int height) : Row(row), Col(col), Width(width), Height(height) {}

    int Row;
    int Col; // level column: 0 is the board's middle column
    int Width;
    int Height;
    bool IsMoveDown = false;
    int NextRow = 0;
    bool IsWaitDestroy = false;
    float TimeStartWaitDestroy = 0.0f; // game-time seconds
};

// The shadow sprite (template child 1) that the hit pulse scales and fades.
struct ShadowComponent {
    // Tints the renderer when a colour is given (the factory gives white).
    explicit ShadowComponent(engine::SpriteRenderer* renderer, std::optional<engine::Color> color = std::nullopt);

    engine::Ref<engine::SpriteRenderer> Renderer;
    engine::Ref<engine::Transform> Transform;
    engine::Vector2 StartScale;
    bool IsTweening = false;
    engine::Tween Tween; // the running hit pulse
};

struct LaserComponent {
    // Each beam present is recorded and switched on.
    LaserComponent(engine::GameObject* objV, engine::GameObject* objH, LaserType type);

    engine::Ref<engine::GameObject> ObjV, ObjH; // column and row beams; either may be absent
    engine::Ref<engine::Transform> TransV, TransH;
    engine::Vector2 Scale;
    LaserType Type;
    bool IsActivated = false; // fired this turn
    engine::Ref<engine::ParticleSystem> EffectV, EffectH;
};

struct ExploseComponent {
    ExploseComponent(engine::GameObject* objV, engine::GameObject* objH, engine::GameObject* objA, LaserType type);

    engine::Ref<engine::GameObject> ObjV, ObjH, ObjA; // column line, row line, area blast
    engine::Ref<engine::Transform> TransV, TransH, TransA;
    engine::Tween TweenV, TweenH, TweenA; // the running blasts
    engine::Vector2 Scale;
    LaserType Type;
    engine::Ref<engine::GameObject> ObjFX;     // the burst effect while it plays
    engine::Ref<engine::GameObject> ObjIdleFX; // the idle glow
};

struct RotateComponent {
    RotateComponent(engine::GameObject* obj, bool isClockwise, float speed);

    engine::Ref<engine::Transform> Transform;
    bool IsClockwise;
    float Speed; // degrees per second
};

struct StaticObsComponent {
    explicit StaticObsComponent(bool isGoThrough) : IsGoThrough(isGoThrough) {}
    bool IsGoThrough;
};

struct AddBallComponent {
    AddBallComponent(engine::GameObject* obj, engine::Vector3 desPos);

    engine::Vector3 DesPos; // where the picked-up ball flies
    engine::Ref<engine::GameObject> Obj;
    engine::Ref<engine::GameObject> CloneObj; // the flying ball picture, made at a pick-up
    bool IsActivated = false;                 // picked up this turn
    engine::Vector3 NextStartPos;             // the next launch point, set at the end of the turn
    engine::Tween CurrentTween;
};

// A ball bouncing off leaves with (random x in [AngleMinX, AngleMaxX), AngleY).
struct ChangeDirectionComponent {
    ChangeDirectionComponent(float angleY, float angleMinX, float angleMaxX)
        : AngleY(angleY), AngleMinX(angleMinX), AngleMaxX(angleMaxX) {}
    // From the type's range in degrees: AngleY 1 and the cosines of the two angles.
    static ChangeDirectionComponent FromAngles(float angleMin, float angleMax);

    float AngleY;
    float AngleMinX;
    float AngleMaxX;
    bool IsActivated = false; // hit this turn
};

struct HoleComponent {
    // A black hole sends balls to the white one: DesPos is the white hole's world position and
    // LoopDirect the unit vector from the white hole to the black one. A white hole keeps only the flag.
    HoleComponent(bool isBlackHole, const engine::Transform* whiteHole, const engine::Transform* blackHole);

    engine::Vector3 DesPos;
    bool IsBlackHole;
    engine::Ref<engine::GameObject> ObjFX;
    engine::Vector3 LoopDirect;
};

// Hit points and the pictures by hit-point band.
struct HitPointComponent {
    HitPointComponent(int value, std::shared_ptr<const SpriteHitPointData> spriteHp, engine::SpriteRenderer* renderer)
        : Value(value), SpriteHp(std::move(spriteHp)), Renderer(renderer) {}

    // Never below 0.
    void TakeDamage(int damage) { Value = Value - damage <= 0 ? 0 : Value - damage; }
    bool IsDead() const { return Value <= 0; }

    int Value;
    std::shared_ptr<const SpriteHitPointData> SpriteHp;
    engine::Ref<engine::SpriteRenderer> Renderer; // the obstacle's picture
};

// Marks an obstacle that sounds when a ball hits it.
struct SoundComponent {
    explicit SoundComponent(std::string audio) : Audio(std::move(audio)) {}
    std::string Audio; // asset path of the sound's recipe; the shared ball-hit clip is what plays
};

// One obstacle of a second board (the opponent's live view, the stream and preview boards),
// all parts in one record; a part the type lacks is empty.
struct BrickComponent {
    bool IsStatic() const { return staticObs != nullptr; }

    ObstacleTypeRef type;
    int row = 0;
    int col = 0;
    int width = 0;
    int height = 0;
    bool isActive = false;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Transform> transform;
    bool isMoveDown = false;
    int nextRow = 0;
    std::shared_ptr<HitPointComponent> hitPoint;
    std::shared_ptr<TextMeshComponent> textMesh;
    std::shared_ptr<LaserComponent> laser;
    std::shared_ptr<ExploseComponent> explose;
    std::shared_ptr<RotateComponent> rotate;
    std::shared_ptr<ChangeDirectionComponent> changeDirect;
    std::shared_ptr<AddBallComponent> addBall;
    std::shared_ptr<StaticObsComponent> staticObs;
    std::shared_ptr<HoleComponent> hole;
    std::shared_ptr<ShadowComponent> shadow;
};

} // namespace Nalvo2
