/*
 * Builds the entity store and ties its maps together through s_ListMap, so that one id can be
 * taken out of them in a single call. Init has to run before Remove or RemoveAll has anything to
 * work on, since the list starts empty. The shared pointers own the maps; the list only points at
 * them.
 */
#include "core/components/Components.h"

namespace Nalvo2 {

void Components::Init() {
    GameMode = Mode::Level;
    // Emptied before the maps are replaced, because its raw pointers would dangle once the
    // assignments below release the old maps.
    s_ListMap.clear();

    CreateFeatureRecords(); // OfflineData
    LifeData = std::make_shared<LifeComponent>();
    MemberShip = std::make_shared<MemberShipComponent>();
    CheckPopup = std::make_shared<CheckPopupComponent>();
    UserRank = std::make_shared<UserRankComponent>();
    PvpComponent = std::make_shared<Nalvo2::PvpComponent>();
    History = std::make_shared<HistoryComponent>();
    LevelPvp = std::make_shared<LevelComponent>();
    // The constructor of LevelComponent makes only the ball pool, so these two maps are added by
    // hand; those of Level stay null.
    LevelPvp->bricks = std::make_shared<ComponentMap<BrickComponent>>();
    LevelPvp->balls = std::make_shared<ComponentMap<BallComponent>>();
    Level = std::make_shared<LevelComponent>();
    Continue = std::make_shared<ContinueComponent>();

    MapIsDisable = std::make_shared<ComponentMap<IsDisableComponent>>();
    MapIsActive = std::make_shared<ComponentMap<IsActiveComponent>>();
    MapTransform = std::make_shared<ComponentMap<TransformComponent>>();
    MapText = std::make_shared<ComponentMap<UITextComponent>>();
    MapBall = std::make_shared<ComponentMap<BallComponent>>();
    MapHitPoint = std::make_shared<ComponentMap<HitPointComponent>>();
    MapObstacle = std::make_shared<ComponentMap<ObstacleComponent>>();
    MapPreviewBall = std::make_shared<ComponentMap<PreviewBallComponent>>();
    MapObstacleGroup = std::make_shared<ComponentMap<ObstacleGroupComponent>>();
    MapShadow = std::make_shared<ComponentMap<ShadowComponent>>();
    MapLaser = std::make_shared<ComponentMap<LaserComponent>>();
    MapExplose = std::make_shared<ComponentMap<ExploseComponent>>();
    MapRotate = std::make_shared<ComponentMap<RotateComponent>>();
    MapAddBall = std::make_shared<ComponentMap<AddBallComponent>>();
    MapChangeDirection = std::make_shared<ComponentMap<ChangeDirectionComponent>>();
    MapStaticObs = std::make_shared<ComponentMap<StaticObsComponent>>();
    MapHole = std::make_shared<ComponentMap<HoleComponent>>();
    MapSound = std::make_shared<ComponentMap<SoundComponent>>();
    MapTween = std::make_shared<ComponentMap<TweenComponent>>();

    // A map created above but left out of this list would keep its records through Remove and
    // RemoveAll. Replacing a listed map later without rebuilding the list leaves a dangling
    // pointer in it.
    s_ListMap = {MapIsDisable.get(), MapIsActive.get(), MapTransform.get(), MapText.get(),
                 MapBall.get(), MapHitPoint.get(), MapObstacle.get(), MapPreviewBall.get(),
                 MapObstacleGroup.get(), MapShadow.get(), MapLaser.get(), MapExplose.get(),
                 MapRotate.get(), MapAddBall.get(), MapChangeDirection.get(), MapStaticObs.get(),
                 MapHole.get(), MapSound.get(), MapTween.get(), LevelPvp->bricks.get(),
                 LevelPvp->balls.get()};
}

void Components::Remove(int objID) {
    // Maps that lack the id ignore the call, so an entity needs no record in each of them.
    for (IComponentMap* map : s_ListMap) map->Remove(objID);
}

void Components::RemoveAll() {
    // Unlike Init, this keeps the map objects and leaves the single records and GameMode
    // untouched.
    for (IComponentMap* map : s_ListMap) map->RemoveAll();
}

} // namespace Nalvo2
