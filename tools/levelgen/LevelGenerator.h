#pragma once
// Makes the Level mode's numbered levels from the ramp of LevelDifficulty: rows of bricks,
// often mirror-symmetric, with items and static blocks worked in, hit points spread over a
// budget per row, and star thresholds estimated from the hit points. Each level has its own
// fixed seed, so a level comes out the same on every run and every machine.
#include <cstdint>

#include "core/obstacles/ObstacleTypeLoader.h"
#include "gameplay/levels/LevelData.h"

namespace Nalvo2 {

class LevelGenerator {
public:
    // The obstacle types the levels are made of; ids the introduction table names but the
    // table lacks are left out of every level.
    explicit LevelGenerator(ObstacleTypeTable types);

    // Level number `level`, from 1.
    LevelData Generate(int level) const;
    // The first-play tutorial: its first obstacle is the first shot, its second the second.
    static LevelData Tutorial();

    const ObstacleTypeTable& Types() const { return m_Types; }
    static std::uint32_t SeedOf(int level);

private:
    ObstacleTypeTable m_Types;
};

} // namespace Nalvo2
