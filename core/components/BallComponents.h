#pragma once
// Store records of the balls of a shot and of the aim-line dots, and the launch queue.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Nalvo2 {

struct BallComponent {
    // The creator sets `obj` afterwards.
    BallComponent(engine::Vector3 direction, bool isDelay, bool isStop, engine::SpriteRenderer* renderer)
        : Direct(direction), IsDelay(isDelay), IsStop(isStop), Renderer(renderer) {}

    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Transform> transform; // not set by ball play
    engine::Vector3 Direct;                   // unit direction of motion
    bool IsDelay;                             // waiting in the launch queue
    bool IsStop;                              // back at the stop line or recalled
    int LastHitObjID = 0;
    int TickStart = 0;
    engine::Ref<engine::SpriteRenderer> Renderer;
    engine::Vector3 Position;  // after the last fixed step
    engine::Vector3 Position0; // before it: where the drawn interpolation starts
    // Where the transform's up was last turned (an unturned transform's is straight up): the
    // turn is made again only when the direction changes.
    engine::Vector2 UpDirect{0.0f, 1.0f};
};

// The launch queue of the current shot: a stack whose last ball leaves next and waits, shown,
// at the launch point.
class BallPoolComponent {
public:
    void Add(std::shared_ptr<BallComponent> ball) { m_ListFree.push_back(std::move(ball)); }
    // The last ball, taken off; none with the error "Pop null ball" when the queue is empty.
    std::shared_ptr<BallComponent> Pop();
    int GetCount() const { return static_cast<int>(m_ListFree.size()); }
    void Clear() { m_ListFree.clear(); }
    // Shows or hides the last ball's object; nothing when the queue is empty.
    void SetActiveLast(bool value);

    std::vector<std::shared_ptr<BallComponent>> m_ListFree;
};

// One dot of the aim line.
struct PreviewBallComponent {
    PreviewBallComponent(engine::Vector3 direction, engine::SpriteRenderer* renderer)
        : Direct(direction), Renderer(renderer) {}

    engine::Vector3 Direct; // the direction the dot's segment starts with
    engine::Ref<engine::SpriteRenderer> Renderer;
};

} // namespace Nalvo2
