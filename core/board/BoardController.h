#pragma once
// Measures the play area and fills the shared board record: references and the type table at
// behaviour start; one frame later, once the interface has its size, the play area's box takes
// the size of its rect, the walls and lines around it are placed, and the cell size and zero
// point are measured from it.
#include <functional>
#include <vector>

#include "core/board/BoardComponent.h"
#include "core/events/EventInterfaces.h"
#include "core/helpers/AnchorByPlayArea.h"
#include "engine/object/Component.h"
#include "engine/object/Routine.h"

namespace Nalvo2 {

class BoardController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    // The reference play area is this many board units high; balls scale with the measured one.
    static constexpr float REFERENCE_PLAY_HEIGHT = 6.383152f;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent, const Box&, const Params&) override {}

    // Every type of the type folder into the board's table by Id, a later one replacing an
    // earlier one; the pools of their labels, lines and blasts are made on the way.
    void LoadObstacleTypes();

    engine::Ref<EventController> m_EventController;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Transform> m_ParentObj;
    engine::Ref<engine::RectTransform> m_ParentHP;
    int m_TotalRow = 11;
    int m_TotalColumn = 9;
    float m_Space = 0.1f;         // gap between cells, in cells
    float m_SpaceAtBorder = 0.5f; // margin between the outer cells and the play area's edge, in cells
    engine::Ref<engine::RectTransform> m_PlayAreaRect;
    engine::Ref<engine::BoxCollider2D> m_PlayArea; // the play area's box, sized from m_PlayAreaRect
    // Placed around the play area once it has its size: walls, stop line, launch zone.
    std::vector<engine::Ref<AnchorByPlayArea>> m_AnchorsPlayArea;
    // Told the ball scale (play-area height / REFERENCE_PLAY_HEIGHT) once the area is measured:
    // the modes' ball settings, which belong to the game flow above the board.
    std::vector<std::function<void(float scale)>> m_BallScaleTargets;
    ObsHitEffectConfig m_HitEffectConfig;
    LaserEffectConfig m_LaserEffectConfig;
    MoveDownEffectConfig m_MoveDownEffect;

private:
    engine::Routine SetUpBoard();
};

} // namespace Nalvo2
