#pragma once
// The board's geometry (cell size, zero point, gaps, view size), its parents and type table,
// and its obstacle operations: the factory that turns a placement and a type into a live
// obstacle entity, the placement of an obstacle with its label and beams, the one-row
// line-down with its animations, the in-view check and the bottom-row warning.
//
// Rows count up from 0 at the bottom; level columns are centred on column 0. Positions are local
// positions under parentObs computed from the world-space zero point and cell size, so that
// parent is expected to have no offset, rotation or scale.
#include <string>

#include "core/board/BoardConfigs.h"
#include "core/board/ObstacleData.h"
#include "core/driver/EventController.h"
#include "core/obstacles/ObstacleTypeLoader.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Nalvo2 {

class BoardComponent {
public:
    // Made by the store; construction needs nothing else of this library.
    BoardComponent() = default;

    // The type of that id; none with the log line "No Obstacle has ID: " and the id.
    ObstacleTypeRef GetObstacleTypeData(int typeID) const;
    // A placement of that type; nothing (and none) for an id missing from the table.
    engine::GameObject* SpawnObsById(int typeId, int row, int col, int hp);
    engine::GameObject* SpawnObstacle(const ObstacleData& data, const ObstacleTypeData& typeData);
    // Name, parent and position of a spawned obstacle, its label and its beams, lines and blast.
    void UpdateObstacle(const ObstacleData& data, engine::GameObject* obj, engine::GameObject* hpObj,
                        engine::GameObject* laserV, engine::GameObject* laserH, engine::GameObject* exploseA);
    // Centre of the block whose lower-left cell is (row, col).
    static engine::Vector3 GetObstaclePosition(int row, int col, int width, int height, float space,
                                               engine::Vector2 cell, engine::Vector2 zero);
    // Puts an interface rect over a world point (through `camera`), at scale 1.
    static void SetRectTransformPosition(engine::RectTransform* rectT, engine::Vector3 worldPos,
                                         engine::Camera* camera);
    // The same as a move over the line-down's time and ease; the scale is set to 1 at once.
    engine::Tween TweenRectTransformPosition(engine::RectTransform* rectT, engine::Vector3 worldPos,
                                             engine::Camera* camera) const;
    // Above MaxRowView the obstacle shows only when asked; coming into view it appears (fading in
    // when configured) with its label.
    void CheckObstaclOutside(int objID, bool isShowOutSide);
    // One row for the whole board; true when an obstacle with hit points reached row 0 (lost).
    bool MoveAllObstacleDown();
    // On an endless-ball board: the warning shows while a moving obstacle with hit points stands in row 1.
    void CheckWarningRapid();
    void ClearOldObstacle();
    // Puts an obstacle whose row changed without its picture at once where its row says: the
    // obstacle, its label and its row beams (a continue after a loss).
    void SnapToCell(int objID);

    engine::Ref<EventController> eventController;
    engine::Ref<engine::BoxCollider2D> playArea;
    engine::Vector2 gridSize;  // cell size
    engine::Vector3 zeroPoint; // centre of the cell at row 0, level column 0
    float playSizeX = 0.0f;
    float ballScale = 0.0f;
    float space = 0.0f; // gap between cells, in cells
    float startPosY = 0.0f;
    int totalRowView = 0, totalColView = 0;
    int minCol = 0, maxCol = 0;
    // Whether obstacles above the visible rows stay shown, as the mode that owns the board says
    // (the Level mode's m_IsShowOutsideObstacle).
    bool isShowOutsideObstacle = false;
    engine::Ref<engine::Transform> parentObs;
    engine::Ref<engine::RectTransform> parentObsHP;
    engine::Ref<engine::Camera> camera;
    ObstacleTypeTable ObstacleTypes;
    LaserEffectConfig laserEffectConfig;
    MoveDownEffectConfig moveDownConfig;
    engine::Ref<engine::Component> effectController; // the scene's gameplay effects, an IWarningEffect

private:
    // The beams that follow an obstacle's row (row lines of lasers and explosives) and its area blast.
    void PlaceRowBeams(int id, int row, engine::Vector3 localPos) const;
    engine::Vector3 CellPosition(int row, int col, int width = 1, int height = 1) const {
        return GetObstaclePosition(row, col, width, height, space, gridSize, zeroPoint.xy());
    }
    void Place(const ObstacleData& data, const std::string& typeName, engine::GameObject* obj,
               engine::GameObject* hpObj, engine::GameObject* laserV, engine::GameObject* laserH,
               engine::GameObject* exploseA);
};

} // namespace Nalvo2
