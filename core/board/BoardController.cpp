/*
 * Sets up the shared board at the start of a scene: it hands the authored settings to the effect
 * groups and the board, loads the obstacle types with their pools, and derives the cell size and
 * zero point from the play area. The work falls into two parts. References, settings and types are
 * in place when BehaviourStart returns, while the geometry follows in a routine one frame later,
 * so obstacles must not be spawned before that routine has run.
 */
#include "core/board/BoardController.h"

#include "core/components/Components.h"
#include "core/groups/ExploseEffectGroup.h"
#include "core/groups/Groups.h"
#include "core/groups/HitEffectGroup.h"
#include "core/groups/LaserEffectGroup.h"
#include "core/pool/ScenePool.h"
#include "engine/log/Debug.h"
#include "engine/log/RequiredFields.h"
#include "engine/object/World.h"
#include "engine/prefabs/Prefabs.h"

namespace Nalvo2 {
namespace {

// A pool for a template that has none yet; a type sharing a template keeps the first pool.
void PoolOnce(engine::GameObject* prefab) {
    if (prefab && !ScenePool::HasPool(prefab)) ScenePool::CreatePool(prefab);
}

void PoolOf(const TemplateRef& tmpl) { PoolOnce(engine::Prefabs::Get(tmpl)); }

} // namespace

// Components::Level and Components::Board must exist by now, since both are written to directly.
// Groups that are missing or of another kind are skipped. Lasers and explosions share one
// configuration.
void BoardController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    engine::CheckRequiredFields("BoardController", {GLIMMER_REQUIRED(m_Camera), GLIMMER_REQUIRED(m_ParentObj),
                                                    GLIMMER_REQUIRED(m_ParentHP), GLIMMER_REQUIRED(m_PlayAreaRect)});
    if (auto* hit = Groups::As<HitEffectGroup>(Groups::ObstacleHitEffect)) hit->SetConfig(m_HitEffectConfig);
    if (auto* laser = Groups::As<LaserEffectGroup>(Groups::LaserEffect)) laser->SetConfig(m_LaserEffectConfig);
    if (auto* explose = Groups::As<ExploseEffectGroup>(Groups::ExploseEffect)) explose->SetConfig(m_LaserEffectConfig);
    Components::Level->totalRowView = m_TotalRow;
    Components::Level->totalColumnView = m_TotalColumn;

    BoardComponent& board = *Components::Board;
    board.eventController = eventController;
    board.totalRowView = m_TotalRow;
    board.totalColView = m_TotalColumn;
    board.parentObs = m_ParentObj;
    board.parentObsHP = m_ParentHP;
    board.camera = m_Camera;
    board.laserEffectConfig = m_LaserEffectConfig;
    board.moveDownConfig = m_MoveDownEffect;
    auto* effects = engine::World::Current().FindObjectOfType<IWarningEffect>(true);
    // A cast of null gives null, so a scene without a warning effect simply leaves the board
    // without one.
    board.effectController = dynamic_cast<engine::Component*>(effects);

    StartRoutine(SetUpBoard());
    LoadObstacleTypes();
}

engine::Routine BoardController::SetUpBoard() {
    // Nothing below is set in the starting frame; gridSize, zeroPoint and ballScale keep their old
    // values until the next one.
    co_await engine::WaitForNextFrame();
    BoardComponent& board = *Components::Board;
    engine::BoxCollider2D* area = m_PlayArea.Get();
    if (!area) {
        engine::Debug::LogError("Board: no play area");
        co_return;
    }
    if (m_PlayAreaRect) {
        // The rect's size is in its own units, and the lossy scale turns it into world units: 1000
        // by 1600 at scale 0.01 becomes 10 by 16.
        engine::Vector3 scale = m_PlayAreaRect->lossyScale();
        engine::Vector2 size = m_PlayAreaRect->rect().size();
        area->SetSize({size.x * scale.x, size.y * scale.y});
    }
    for (const auto& anchor : m_AnchorsPlayArea)
        if (AnchorByPlayArea* a = anchor.Get()) a->UpdatePlayArea();
    const float w = area->size().x, h = area->size().y;
    const float scale = h / REFERENCE_PLAY_HEIGHT;
    for (const auto& target : m_BallScaleTargets)
        if (target) target(scale);
    board.ballScale = scale;
    Components::Level->playSizeX = w;
    Components::LevelPvp->playSizeX = w;
    board.playSizeX = w;
    board.playArea = m_PlayArea;
    board.space = m_Space;
    // Border and gap are measured in cells, so the divisor is the board's full width in cells.
    // With 7 columns, gap 0.1 and border 0.2 it is 0.4 + 7 + 0.6 = 8, and a width of 8 gives cells
    // 1 wide.
    board.gridSize = {w / (2 * m_SpaceAtBorder + m_TotalColumn + m_Space * (m_TotalColumn - 1)),
                      h / (2 * m_SpaceAtBorder + m_TotalRow + m_Space * (m_TotalRow - 1))};
    const engine::Vector3 centre = area->transform()->position();
    board.zeroPoint = {centre.x + area->offset().x, centre.y + area->offset().y, 0.0f};
    // Moves the zero point from the area's centre to half a cell above its bottom edge: centre 0,
    // height 10 and cell 1 give -4.5. The x stays at the centre, where level column 0 lies.
    board.zeroPoint.y = board.zeroPoint.y - h / 2 + board.gridSize.y / 2;
    engine::Debug::Log("Board: cell " + engine::ToString(board.gridSize) + ", zero " +
                       engine::ToString(board.zeroPoint));
}

void BoardController::LoadObstacleTypes() {
    ObstacleTypeLoader loader;
    BoardComponent& board = *Components::Board;
    board.ObstacleTypes = ObstacleTypeLoader::ToTable(loader.LoadFolder(ObstacleTypeLoader::TYPE_FOLDER));
    // Only labels, lines and blasts are pooled per type; the obstacles themselves are plain
    // copies. A template that resolves to no prefab is passed over by PoolOnce.
    for (const auto& [id, type] : board.ObstacleTypes) {
        if (type->HitPoint.IsContain) PoolOf(type->HitPoint.HpTemplate);
        if (type->Explose.IsContain) {
            PoolOf(type->Explose.TemplateLine);
            PoolOf(type->Explose.TemplateArea);
        }
    }
    // The beams come from the shared configuration and not from a type, so they are pooled once,
    // outside the loop.
    PoolOnce(m_LaserEffectConfig.LaserH.Get());
    PoolOnce(m_LaserEffectConfig.LaserV.Get());
}

} // namespace Nalvo2
