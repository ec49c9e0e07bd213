#pragma once
// Takes obstacles out of play. Clearing ends a board: every obstacle and what it owns goes back
// to the pools and its records leave the store. (Constructed by the systems registry, which
// needs nothing else of it.)
namespace engine {
class GameObject;
}

namespace Nalvo2 {

class DisableSystem {
public:
    // Every registered tween jumps to its end first, so objects are returned where they were going.
    void ClearAllObstacle();
    // Back to its pool, or destroyed when it came from none; nothing for none.
    void DestroyObject(engine::GameObject* obj);
};

} // namespace Nalvo2
