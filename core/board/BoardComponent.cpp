/*
 * Turns placements into live obstacle entities and keeps each one's record, its cells in the level
 * table and its picture with label and beams in step. Spawning writes the records first, takes the
 * cells next and places the picture last, since placement reads the block's size back from its
 * record. A line-down changes the rows, then animates the pictures, then rebuilds the table. The
 * component maps are keyed by the instance id of the obstacle's game object, which ties its parts
 * together. The geometry fields must be filled before a spawn, because positions and sizes are
 * computed from them.
 */
#include "core/board/BoardComponent.h"

#include <algorithm>

#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableComponent.h"
#include "core/groups/Groups.h"
#include "core/groups/ObstacleActions.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/helpers/TransformHelper.h"
#include "core/obstacle_fx/IdleEffectSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/obstacles/ObstacleGroupTable.h"
#include "core/pool/TemplateHelper.h"
#include "core/systems/Systems.h"
#include "core/tweens/TweenSystem.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"
#include "screens/tutorial/TutorialSystem.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// A sliced or tiled picture is drawn at this scale with a drawing size this much larger, so its
// borders keep their look on any block size.
constexpr float SLICED_SCALE = 0.4f;
// Must stay the reciprocal of SLICED_SCALE: a block meant to be 2 wide gets a drawing size of 5,
// and 5 * 0.4 is 2 again.
constexpr float SLICED_SIZE_FACTOR = 2.5f;

// An id without a disable record counts as live, so only a record set to true takes an obstacle
// out of the passes below.
bool IsLive(int id) {
    const IsDisableComponent* d = Components::MapIsDisable->Find(id);
    return !d || !d->Value;
}

// Null when the id has no transform record or the record's transform is gone; callers must check
// before using it.
GameObject* ObjectOf(int id) {
    const TransformComponent* t = Components::MapTransform->Find(id);
    return t && t->Value ? t->Value->gameObject() : nullptr;
}

engine::RectTransform* LabelOf(int id) {
    UITextComponent* text = Components::MapText->Find(id);
    return text ? text->Rect.Get() : nullptr;
}

// Where the label sits: over child 0, or over the obstacle itself when it has no children.
Vector3 LabelAnchor(const GameObject* obj) {
    const engine::Transform* t = obj->transform();
    return t->childCount() > 0 ? t->GetChild(0)->position() : t->position();
}

// Null when the template resolves to no prefab. Callers keep that null in the records, and Place
// skips it.
GameObject* Pooled(const TemplateRef& tmpl, bool atTemplatePose) {
    GameObject* prefab = engine::Prefabs::Get(tmpl);
    if (!prefab) return nullptr;
    return atTemplatePose ? TemplateHelper::CloneTransform(prefab) : TemplateHelper::Clone(prefab);
}

GameObject* PooledBeam(const engine::Ref<GameObject>& prefab) {
    return prefab ? TemplateHelper::CloneTransform(prefab.Get()) : nullptr;
}

void TellNewObstacle(ObstacleGroupId group, int id) {
    if (const auto& g = Groups::Get(group)) g->OnNewObstacle(id);
}

} // namespace

ObstacleTypeRef BoardComponent::GetObstacleTypeData(int typeID) const {
    auto it = ObstacleTypes.find(typeID);
    if (it != ObstacleTypes.end()) return it->second;
    engine::Debug::LogError("No Obstacle has ID: " + std::to_string(typeID));
    return nullptr;
}

GameObject* BoardComponent::SpawnObsById(int typeId, int row, int col, int hp) {
    ObstacleTypeRef type = GetObstacleTypeData(typeId);
    if (!type) return nullptr;
    return SpawnObstacle(ObstacleData{typeId, row, col, hp}, *type);
}

Vector3 BoardComponent::GetObstaclePosition(int row, int col, int width, int height, float space, Vector2 cell,
                                            Vector2 zero) {
    // A block's centre lies (size - 1) / 2 cells past its lower-left cell, and one step is the
    // cell plus its gap. With cell 1, gap 0.1 and zero 0, a block 2 wide at column 1 gets x = 1.1
    // * 1.5 = 1.65, midway between column 1 at 1.1 and column 2 at 2.2. Dividing by 2.0f matters:
    // integer division would drop the half cell.
    return {zero.x + cell.x * (1 + space) * (col + (width - 1) / 2.0f),
            zero.y + cell.y * (1 + space) * (row + (height - 1) / 2.0f), 0.0f};
}

void BoardComponent::SetRectTransformPosition(engine::RectTransform* rectT, Vector3 worldPos, engine::Camera* camera) {
    if (!rectT) return;
    rectT->SetAnchoredPosition(TransformHelper::WorldToCanvasPos(rectT, camera, worldPos).xy());
    rectT->SetLocalScale(Vector3::one());
}

// The canvas goal is worked out once, when the tween is made, so the label does not track the
// obstacle. It stays over it because both moves share the same time and ease. Without a rect the
// result is an empty tween.
engine::Tween BoardComponent::TweenRectTransformPosition(engine::RectTransform* rectT, Vector3 worldPos,
                                                         engine::Camera* cam) const {
    if (!rectT) return {};
    Vector2 goal = TransformHelper::WorldToCanvasPos(rectT, cam, worldPos).xy();
    rectT->SetLocalScale(Vector3::one());
    return engine::TweenAnchorPos(rectT, goal, moveDownConfig.Time).SetEase(moveDownConfig.EaseType);
}

// Builds the entity in a fixed order, because later steps read what earlier ones stored. A missing
// template returns before any record is made, so a failed spawn leaves no trace in the maps, the
// table or the hit point total. Optional parts are added only where the type says it contains
// them.
GameObject* BoardComponent::SpawnObstacle(const ObstacleData& data, const ObstacleTypeData& type) {
    GameObject* prefab = engine::Prefabs::Get(type.Template);
    if (!prefab) {
        engine::Debug::LogError("Obstacle type without a template: " + std::to_string(type.Id));
        return nullptr;
    }
    // 1. A plain copy, not a pooled one: the obstacle is destroyed when the board is cleared.
    GameObject* obj = engine::Instantiate(prefab);
    engine::Transform* tr = obj->transform();
    auto* r = obj->GetComponent<engine::SpriteRenderer>();

    // 2. Sizing: a sliced or tiled picture and its box collider take the grid-fit size.
    if (r && r->drawMode() != engine::SpriteDrawMode::Simple) {
        tr->SetLocalScale({SLICED_SCALE, SLICED_SCALE, SLICED_SCALE});
        // The collider and the shadow take the enlarged size too; the collider sits on the scaled
        // object itself, so the scale brings its size back to the block's.
        Vector2 drawSize =
            TransformHelper::GetSizeGridsFit(gridSize, type.Width, type.Height, space).xy() * SLICED_SIZE_FACTOR;
        r->SetSize(drawSize);
        if (auto* box = obj->GetComponent<engine::BoxCollider2D>()) box->SetSize(drawSize);
        if (type.Shadow.IsContain && tr->childCount() > 1)
            if (auto* shadow = tr->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>())
                shadow->SetSize(drawSize);
    } else {
        // Fitted per axis; a turning obstacle's picture has its cell's proportions (a bar drawn
        // across a square), so it turns undistorted.
        tr->SetLocalScale(TransformHelper::GetScaleSpriteFit(r ? r->sprite().get() : nullptr, gridSize, type.Width,
                                                             type.Height, space, tr->eulerZ()));
    }

    // 3, 4. The entity and its records every obstacle has.
    const int id = obj->GetInstanceID();
    // These records come before the optional parts and the groups, since the table, the view check
    // and Place look the obstacle up by this id.
    Components::MapIsDisable->Add(id, std::make_shared<IsDisableComponent>(false));
    Components::MapObstacle->Add(id, std::make_shared<ObstacleComponent>(data.Row, data.Col, type.Width, type.Height));
    Components::MapTransform->Add(id, std::make_shared<TransformComponent>(tr));
    Components::MapIsActive->Add(id, std::make_shared<IsActiveComponent>(obj, true));

    // 5. Hit points and the label.
    GameObject* label = nullptr;
    if (type.HitPoint.IsContain) {
        label = Pooled(type.HitPoint.HpTemplate, false);
        Components::MapHitPoint->Add(id, std::make_shared<HitPointComponent>(data.HitPoint, type.HitPoint.SpriteHp, r));
        Components::MapText->Add(id, std::make_shared<UITextComponent>(label));
        // A running sum over spawns: two obstacles of 10 and 15 hit points add 25. Nothing is
        // added while there is no level table.
        if (Components::LevelTable) Components::LevelTable->totalHP += data.HitPoint;
    }
    // 6. Shadow.
    if (type.Shadow.IsContain && tr->childCount() > 1)
        Components::MapShadow->Add(
            id, std::make_shared<ShadowComponent>(tr->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>(),
                                                  engine::Color::white()));
    // 7. Laser beams.
    GameObject* lineV = nullptr;
    GameObject* lineH = nullptr;
    GameObject* area = nullptr;
    // Read after the sizing step, so the beams' records carry the fitted scale and not the
    // template's.
    const Vector2 scaleXY = tr->localScale().xy();
    if (type.Laser.IsContain) {
        // Each test rules out the one single direction that lacks this beam, so Horizontal gets
        // lineH alone, Verticle gets lineV alone and Both gets the two.
        if (type.Laser.Type != LaserType::Verticle) lineH = PooledBeam(laserEffectConfig.LaserH);
        if (type.Laser.Type != LaserType::Horizontal) lineV = PooledBeam(laserEffectConfig.LaserV);
        auto laser = std::make_shared<LaserComponent>(lineV, lineH, type.Laser.Type);
        laser->Scale = scaleXY;
        Components::MapLaser->Add(id, laser);
    }
    // 8. Explosion: a line slot the explosion leaves empty keeps the laser's beam.
    if (type.Explose.IsContain) {
        switch (type.Explose.Type) {
        case LaserType::Both:
            lineV = Pooled(type.Explose.TemplateLine, true);
            lineH = Pooled(type.Explose.TemplateLine, true);
            break;
        case LaserType::Horizontal: lineH = Pooled(type.Explose.TemplateLine, true); break;
        case LaserType::Verticle: lineV = Pooled(type.Explose.TemplateLine, true); break;
        // A type that is none of the three line kinds, such as Around, gets the area blast and no
        // new line.
        default: area = Pooled(type.Explose.TemplateArea, true); break;
        }
        auto explose = std::make_shared<ExploseComponent>(lineV, lineH, area, type.Explose.Type);
        explose->Scale = scaleXY;
        Components::MapExplose->Add(id, explose);
    }
    // 9 to 13. The other parts.
    if (type.Rotate.IsContain)
        Components::MapRotate->Add(id,
                                   std::make_shared<RotateComponent>(obj, type.Rotate.IsClockwise, type.Rotate.Speed));
    if (type.StaticObstacle.IsContain)
        Components::MapStaticObs->Add(id, std::make_shared<StaticObsComponent>(type.StaticObstacle.IsGoThrough));
    // Only the x of the cell is used: the position lies in the obstacle's column but at the height
    // startPosY, whatever its row.
    if (type.AddBall.IsContain)
        Components::MapAddBall->Add(
            id, std::make_shared<AddBallComponent>(obj, Vector3(CellPosition(data.Row, data.Col).x, startPosY, 0)));
    if (type.ChangeDirect.IsContain)
        Components::MapChangeDirection->Add(
            id, std::make_shared<ChangeDirectionComponent>(
                    ChangeDirectionComponent::FromAngles(type.ChangeDirect.AngleMin, type.ChangeDirect.AngleMax)));
    if (type.Sound.IsContain) Components::MapSound->Add(id, std::make_shared<SoundComponent>(type.Sound.Audio));

    // 14 to 16. Groups: the effect groups hear of it before its cells are taken, the first one after.
    const ObstacleGroupPlan plan = GroupsOf(type);
    if (plan.HasGroupComponent)
        Components::MapObstacleGroup->Add(id, std::make_shared<ObstacleGroupComponent>(Groups::Get(plan.Value)));
    // Stops before the last entry, which is told further down. Writing i + 1 < size() keeps an
    // empty list harmless, where size() - 1 would wrap round to a huge unsigned number. With three
    // groups, entries 0 and 1 are told here and entry 2 after the cells are taken.
    for (size_t i = 0; i + 1 < plan.TellOrder.size(); ++i) TellNewObstacle(plan.TellOrder[i], id);
    if (Components::LevelTable) {
        LevelTableComponent& table = *Components::LevelTable;
        // Level columns run to both sides of 0, so the column is converted to the table's own
        // counting first. The row is passed as it is.
        table.SetObjID(id, data.Row, table.ConvertTrueColumn(data.Col), type.Width, type.Height);
    }
    // The last group may rely on the obstacle's cells being in the table already, provided there
    // is a table; moving this call above SetObjID would break that.
    if (!plan.TellOrder.empty()) TellNewObstacle(plan.TellOrder.back(), id);

    // 17 to 19. In view or not, then in place, then the idle glow sized to the block.
    CheckObstaclOutside(id, isShowOutsideObstacle);
    // Needs the obstacle record made above, or the block would be centred as if it were 1 by 1.
    Place(data, type.name, obj, label, lineV, lineH, area);
    if (Systems::IdleEffect)
        Systems::IdleEffect->UpdateSize(id, TransformHelper::GetSizeGridsFit(gridSize, type.Width, type.Height, space));
    return obj;
}

// Unlike the spawn, this has only the type's id to go by, so an id missing from the table gives a
// name built from the number instead of failing.
void BoardComponent::UpdateObstacle(const ObstacleData& data, GameObject* obj, GameObject* hpObj, GameObject* laserV,
                                    GameObject* laserH, GameObject* exploseA) {
    auto it = ObstacleTypes.find(data.TypeID);
    Place(data, it != ObstacleTypes.end() ? it->second->name : std::to_string(data.TypeID), obj, hpObj, laserV, laserH,
          exploseA);
}

void BoardComponent::Place(const ObstacleData& data, const std::string& typeName, GameObject* obj, GameObject* hpObj,
                           GameObject* laserV, GameObject* laserH, GameObject* exploseA) {
    if (!obj) return;
    const ObstacleComponent* o = Components::MapObstacle->Find(obj->GetInstanceID());
    // The size comes from the record, not from the placement data, which has no size. Without a
    // record the block is treated as a single cell.
    const int width = o ? o->Width : 1, height = o ? o->Height : 1;
    obj->SetName(typeName + " (" + std::to_string(data.Row) + ", " + std::to_string(data.Col) + ")");
    // The false keeps the local scale chosen in the sizing step when the parent changes; the local
    // position is overwritten right after.
    obj->transform()->SetParent(parentObs.Get(), false);
    obj->transform()->SetLocalPosition(CellPosition(data.Row, data.Col, width, height));
    // Overwritten on each placement, so the target is the obstacle placed last.
    if (Systems::Tutorial) Systems::Tutorial->targetShootPos = obj->transform()->position();

    // A column beam is centred on the middle visible row, by integer division: 11 rows give row 5,
    // with five rows on either side. A row beam is centred on level column 0, the middle of the
    // board.
    const Vector3 columnBeamPos = CellPosition(totalRowView / 2, data.Col);
    const Vector3 rowBeamPos = CellPosition(data.Row, 0);
    if (hpObj) {
        // The parent is set before the position, since an anchored position is relative to the
        // parent. The obstacle has already been moved, so the anchor read here is the new one.
        hpObj->transform()->SetParent(parentObsHP.Get(), false);
        SetRectTransformPosition(dynamic_cast<engine::RectTransform*>(hpObj->transform()), LabelAnchor(obj),
                                 camera.Get());
    }
    // Beams and blast are placed while switched off, so placing an obstacle never leaves them
    // showing. A slot may be null when the type lacks that part.
    auto put = [&](GameObject* beam, Vector3 localPos) {
        if (!beam) return;
        beam->SetActive(false);
        beam->transform()->SetParent(parentObs.Get(), false);
        beam->transform()->SetLocalPosition(localPos);
    };
    put(laserV, columnBeamPos);
    put(laserH, rowBeamPos);
    put(exploseA, obj->transform()->localPosition());
    if (Systems::IdleEffect) Systems::IdleEffect->UpdatePosition(obj->GetInstanceID(), obj->transform()->position());
}

// Does nothing without an obstacle record, an active record or a level table. The label is looked
// up only for obstacles with hit points.
void BoardComponent::CheckObstaclOutside(int objID, bool isShowOutSide) {
    const ObstacleComponent* o = Components::MapObstacle->Find(objID);
    IsActiveComponent* active = Components::MapIsActive->Find(objID);
    if (!o || !active || !Components::LevelTable) return;
    const bool hasHitPoints = Components::MapHitPoint->IsContain(objID);
    UITextComponent* label = hasHitPoints ? Components::MapText->Find(objID) : nullptr;
    // The comparison is strict: with MaxRowView 9, row 9 is in view and row 10 is outside.
    if (o->Row > Components::LevelTable->MaxRowView) {
        active->SetValue(isShowOutSide);
        // When outside obstacles are shown, the label is left as it is; it is hidden only together
        // with its obstacle.
        if (!isShowOutSide && label) label->Show(false);
        return;
    }
    // An obstacle already showing stops here, so the fade plays once on entering the view and not
    // again on each line-down. A block spawned inside the view starts active and does not fade.
    if (active->Value()) return;
    active->SetValue(true);
    if (label) label->Show(true);
    if (moveDownConfig.IsFadeIn && Systems::Tweens)
        Systems::Tweens->TweenFadeIn(objID, moveDownConfig.Time, moveDownConfig.EaseType);
}

// Works in three passes over one list of ids: the first settles rows and decides the loss, the
// second moves pictures, the third refills the grid. The loss must be known for the whole board
// before a picture starts to move, so the first two passes cannot be merged.
bool BoardComponent::MoveAllObstacleDown() {
    if (!Components::LevelTable) return false;
    LevelTableComponent& table = *Components::LevelTable;
    // Both table calls come before the first pass, which takes IsMoveDown and NextRow from the
    // obstacle records.
    table.SetUpBeforeCalculate();
    table.CalculateTopDown();
    // Taken once: retiring in the first pass changes no map, so the three passes walk the same ids.
    const auto ids = Components::MapObstacle->GetArrayObjID();
    auto moves = [](int id, const ObstacleComponent& o) {
        return IsLive(id) && !Components::MapStaticObs->IsContain(id) && o.IsMoveDown;
    };

    bool warn = false, lost = false;
    for (int id : *ids) {
        ObstacleComponent& o = Components::MapObstacle->Get(id);
        if (!moves(id, o)) continue;
        o.Row = o.NextRow;
        const bool hasHitPoints = Components::MapHitPoint->IsContain(id);
        // Judged on the new row: a block with hit points going from row 2 to row 1 warns, and one
        // going from row 1 to row 0 loses. Blocks without hit points do neither and leave the
        // board at row 0.
        if (hasHitPoints && o.Row == 1) warn = true;
        if (o.Row <= 0) {
            if (hasHitPoints)
                lost = true;
            else if (ObstacleGroupComponent* groups = Components::MapObstacleGroup->Find(id))
                groups->DisableObstacle(id);
            else // a type without groups (ids from 800) leaves the same way
                RetireObstacle(id);
        }
    }

    // A loss outranks the warning. Endless-ball boards are left out here because CheckWarningRapid
    // handles their warning.
    if (warn && !lost && !(Components::Level && Components::Level->isEndlessBall) && eventController)
        eventController->RaiseEvent(GameEvent::SHOW_WARNING, Box(this));

    // After a loss the records hold the new rows while the pictures stay where they were;
    // SnapToCell brings the two together again.
    if (!lost) {
        for (int id : *ids) {
            const ObstacleComponent& o = Components::MapObstacle->Get(id);
            GameObject* obj = ObjectOf(id);
            // Tested again because the first pass may have disabled some of these obstacles.
            if (!moves(id, o) || !obj) continue;
            const Vector3 target = CellPosition(o.Row, o.Col, o.Width, o.Height);
            if (engine::RectTransform* label = Components::MapHitPoint->IsContain(id) ? LabelOf(id) : nullptr) {
                // Shifts the label's present anchor by the way the obstacle still has to go. With
                // the obstacle at y 5, its anchor at 5.3 and the target at 4, the goal is -1 + 5.3
                // = 4.3, so the label keeps its offset. Subtracting a world position from a local
                // target works only while parentObs has no offset, rotation or scale.
                const Vector3 goal = (target - obj->transform()->position()) + LabelAnchor(obj);
                engine::Tween labelTween = TweenRectTransformPosition(label, goal, camera.Get());
                if (Systems::Tweens) Systems::Tweens->SetTween(label->GetInstanceID(), labelTween);
            }
            engine::Tween move = engine::Tweens::MoveLocal(obj->transform(), target, moveDownConfig.Time)
                                     .SetEase(moveDownConfig.EaseType);
            // Stored under the obstacle's id, the key SnapToCell uses to stop the move; the
            // label's tween is stored under the label's own id.
            if (Systems::Tweens) Systems::Tweens->SetTween(id, move);
            PlaceRowBeams(id, o.Row, target);
        }
    }

    // The rebuild, lost or not. A block below row 0 takes only the cells it has inside the grid.
    table.SetEmptyAll();
    // The table is emptied as a whole first, or cells a block has just left would still hold its
    // id. Static obstacles did not move but are written back too, since only disabled ones are
    // skipped.
    for (int id : *ids) {
        if (!IsLive(id)) continue;
        const ObstacleComponent& o = Components::MapObstacle->Get(id);
        table.SetObjID(id, o.Row, table.ConvertTrueColumn(o.Col), o.Width, o.Height);
        CheckObstaclOutside(id, isShowOutsideObstacle);
    }
    return lost;
}

// Sets the warning both ways on each call, so it also goes away once row 1 is free again. One
// matching obstacle is enough, hence the break.
void BoardComponent::CheckWarningRapid() {
    if (!Components::Level || !Components::Level->isEndlessBall) return;
    bool warn = false;
    for (int id : *Components::MapObstacle->GetArrayObjID()) {
        const ObstacleComponent& o = Components::MapObstacle->Get(id);
        if (IsLive(id) && !Components::MapStaticObs->IsContain(id) && Components::MapHitPoint->IsContain(id) &&
            o.Row == 1) {
            warn = true;
            break;
        }
    }
    // The field holds a plain component, so this casts across to the warning interface; without a
    // controller the result is null and nothing is shown or hidden.
    auto* effects = dynamic_cast<IWarningEffect*>(effectController.Get());
    if (!effects) return;
    if (warn)
        effects->ShowWarning();
    else
        effects->HideWarning();
}

// Column beams are left alone, because a line-down changes the row and not the column. The beams
// jump to the new row at once, while the picture is still moving there.
void BoardComponent::PlaceRowBeams(int id, int row, Vector3 localPos) const {
    auto onRow = [](LaserType type) { return type == LaserType::Horizontal || type == LaserType::Both; };
    if (const LaserComponent* laser = Components::MapLaser->Find(id); laser && laser->ObjH && onRow(laser->Type))
        laser->ObjH->transform()->SetLocalPosition(CellPosition(row, 0));
    if (const ExploseComponent* e = Components::MapExplose->Find(id)) {
        if (e->ObjH && onRow(e->Type)) e->ObjH->transform()->SetLocalPosition(CellPosition(row, 0));
        // The blast follows the block's own centre, which for a wide or tall block differs from
        // the centre of its first cell.
        if (e->ObjA && e->Type == LaserType::Around) e->ObjA->transform()->SetLocalPosition(localPos);
    }
}

// Changes no row and no table cell; it trusts the obstacle record and brings the picture to it.
void BoardComponent::SnapToCell(int objID) {
    const ObstacleComponent* o = Components::MapObstacle->Find(objID);
    GameObject* obj = ObjectOf(objID);
    if (!o || !obj) return;
    // The running move is stopped first, or it would go on writing its own positions over the one
    // set below.
    if (Systems::Tweens) Systems::Tweens->KillTween(objID);
    const Vector3 target = CellPosition(o->Row, o->Col, o->Width, o->Height);
    obj->transform()->SetLocalPosition(target);
    // Comes after the obstacle has been moved, because LabelAnchor reads its current world
    // position.
    if (engine::RectTransform* label = Components::MapHitPoint->IsContain(objID) ? LabelOf(objID) : nullptr)
        SetRectTransformPosition(label, LabelAnchor(obj), camera.Get());
    PlaceRowBeams(objID, o->Row, target);
}

void BoardComponent::ClearOldObstacle() {
    if (Systems::Disable) Systems::Disable->ClearAllObstacle();
}

} // namespace Nalvo2
