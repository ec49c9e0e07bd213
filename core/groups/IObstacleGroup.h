#pragma once
// One shared behaviour of obstacles. An obstacle's behaviour is the sum of the groups it belongs
// to; groups keep no per-obstacle state.
namespace Nalvo2 {

class IObstacleGroup {
public:
    virtual ~IObstacleGroup() = default;
    virtual void OnNewObstacle(int obsObjID) = 0;
    virtual void OnObstacleHit(int ballObjID, int obsObjID) = 0;
    // ballObjID: the ball that fired the laser.
    virtual void OnLaserHit(int ballObjID, int obsObjID) = 0;
    // ballObjID: the ball that set off the chain, 0 when a skill or a continue did.
    virtual void OnExploseHit(int ballObjID, int obsObjID) = 0;
    virtual void OnLightningHit(int obsObjID) = 0;
    virtual void DisableObstacle(int obsObjID) = 0;
};

} // namespace Nalvo2
