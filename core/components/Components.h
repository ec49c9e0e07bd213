#pragma once
// The registry of the board's entity-component store: one map per component kind and the
// single records of the current game. Init replaces everything with new empty ones.
#include <memory>
#include <vector>

#include "core/components/ComponentMap.h"
#include "core/components/LevelComponent.h"
#include "core/components/PlayerStateRecords.h"
#include "core/components/SharedRecords.h"
#include "core/components/TextRecords.h"

namespace Nalvo2 {

// Kinds owned by the board, balls, aim, hit points, sound and tweens; each defines its own.
struct BallComponent;
struct HitPointComponent;
struct ObstacleComponent;
struct PreviewBallComponent;
struct ObstacleGroupComponent;
struct ShadowComponent;
struct LaserComponent;
struct ExploseComponent;
struct RotateComponent;
struct AddBallComponent;
struct ChangeDirectionComponent;
struct StaticObsComponent;
struct HoleComponent;
struct SoundComponent;
struct TweenComponent;
class LevelTableComponent;
class BoardComponent;
class OfflineDataComponent;

enum class Mode : int { Classic = 0, Level = 1, OneHundred = 2, Rapid = 3 };

class Components {
public:
    template <class T>
    using Map = std::shared_ptr<ComponentMap<T>>;

    static void Init();
    // Takes the entity out of every map of s_ListMap, in list order.
    static void Remove(int objID);
    static void RemoveAll();

    static inline std::vector<IComponentMap*> s_ListMap;
    static inline Map<IsDisableComponent> MapIsDisable;
    static inline Map<IsActiveComponent> MapIsActive;
    static inline Map<TransformComponent> MapTransform;
    static inline Map<UITextComponent> MapText;
    static inline Map<BallComponent> MapBall;
    static inline Map<HitPointComponent> MapHitPoint;
    static inline Map<ObstacleComponent> MapObstacle;
    static inline Map<PreviewBallComponent> MapPreviewBall;
    static inline Map<ObstacleGroupComponent> MapObstacleGroup;
    static inline Map<ShadowComponent> MapShadow;
    static inline Map<LaserComponent> MapLaser;
    static inline Map<ExploseComponent> MapExplose;
    static inline Map<RotateComponent> MapRotate;
    static inline Map<AddBallComponent> MapAddBall;
    static inline Map<ChangeDirectionComponent> MapChangeDirection;
    static inline Map<StaticObsComponent> MapStaticObs;
    static inline Map<HoleComponent> MapHole;
    static inline Map<SoundComponent> MapSound;
    static inline Map<TweenComponent> MapTween;

    static inline std::shared_ptr<CheckPopupComponent> CheckPopup;
    static inline std::shared_ptr<LevelTableComponent> LevelTable; // each mode controller builds its own
    static inline std::shared_ptr<OfflineDataComponent> OfflineData;
    static inline std::shared_ptr<LifeComponent> LifeData;
    static inline Mode GameMode = Mode::Level;
    static inline std::shared_ptr<MemberShipComponent> MemberShip;
    static inline std::shared_ptr<UserRankComponent> UserRank;
    static inline std::shared_ptr<Nalvo2::PvpComponent> PvpComponent;
    static inline std::shared_ptr<HistoryComponent> History;
    static inline std::shared_ptr<LevelComponent> Level;
    static inline std::shared_ptr<LevelComponent> LevelPvp;
    static inline std::shared_ptr<ContinueComponent> Continue;
    static inline std::shared_ptr<BoardComponent> Board;

private:
    // The records whose types live with other features; set up by those features' code.
    static void CreateFeatureRecords();
};

} // namespace Nalvo2
