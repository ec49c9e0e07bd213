#pragma once
// The aim-preview settings of one game mode, handed on with its ball settings: the dots of the
// aim line, how far the line follows reflections and what it bounces off.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/recipes/ObjectTemplate.h"

namespace Nalvo2 {

struct BallLinePreviewData {
    std::shared_ptr<const engine::ObjectTemplate> Template; // the aim dot
    bool IsCollideAll = false;                              // golden aim: bounces off obstacles too
    int CollideLayerWall = 0;                               // cast mask of the normal aim
    int CollideLayerAll = 0;                                // cast mask of the golden aim
    int NumberBalls = 0;                                    // dots made; the first is never shown
    float AngleMin = 0.0f;                                  // the aim stays in [AngleMin, 180 - AngleMin]
    float Distance2Balls = 0.0f;
    bool IsRandomStartPos = false;
    int BallsAfterReflect = 0;
    int ReflectCountMax = 1;
    engine::Vector3 ScaleBallBig{1, 1, 1};
    engine::Vector3 ScaleBallSmall{1, 1, 1};
    engine::Color ColorNormal = engine::Color::white();
    engine::Color ColorGolden = engine::Color::white();

    void SetNormalAim() {
        ReflectCountMax = 1;
        IsCollideAll = false;
    }
    void SetGoldenAim() {
        ReflectCountMax = 3;
        IsCollideAll = true;
    }
    bool IsGoldenAim() const { return IsCollideAll; }
    void SetObjDirty() {}
};

} // namespace Nalvo2
