#pragma once
// The wave bands of a Classic row: how many normal bricks it gets, when and how many of them
// have their hit points doubled, and when it carries a bonus item. Constants of the mode.
#include <vector>

#include "core/components/Random.h"

namespace Nalvo2 {

struct NormalObsSpawnData {
    NormalObsSpawnData(int minAmount, int maxAmount) : MinAmount(minAmount), MaxAmount(maxAmount) {}
    int MinAmount;
    int MaxAmount;
};

struct DoubleHpSpawnData {
    DoubleHpSpawnData(int distance, int minAmount, int maxAmount)
        : Distance(distance), MinAmount(minAmount), MaxAmount(maxAmount) {}
    int Distance; // a row doubles bricks when wave mod Distance is 0
    int MinAmount;
    int MaxAmount;
};

struct BonusSpawnData {
    explicit BonusSpawnData(int distance) : Distance(distance) {}
    int Distance; // a row gets a bonus item when wave mod Distance is 0
};

// The fifteen bands, and the choices of one row drawn from them with the mode's generator
// (Next(a, b) draws from a to b - 1).
class ClassicSpawnData {
public:
    static constexpr int ADD_BALL_TYPE = 400;

    ClassicSpawnData();

    bool IsNeedSpawnBonus(int wave) const;
    int GetNumNormalObs(int wave, Random& random) const;
    // Moves the doubled ids out of `normals` (distinct entries, drawn by index) into the result.
    std::vector<int> GetListDoubleHp(std::vector<int>& normals, int wave, Random& random) const;
    // For i from 0 to n - 2, swaps a[i] with a[j], j from i + 1 to n - 1: no entry stays in place.
    static void ShuffleArray(std::vector<int>& a, Random& random);

    NormalObsSpawnData m_Normal_01_05{3, 5}, m_Normal_06_20{3, 6}, m_Normal_21_35{4, 7}, m_Normal_36_45{5, 8},
        m_Normal_46_60{6, 9}, m_Normal_61_79{7, 10}, m_Normal_80_INF{8, 10};
    DoubleHpSpawnData m_DoubleHp_10_29{5, 1, 1}, m_DoubleHp_30_59{4, 1, 2}, m_DoubleHp_60_79{3, 1, 2},
        m_DoubleHp_80_INF{3, 2, 3};
    BonusSpawnData m_Bonus_01_29{2}, m_Bonus_30_59{3}, m_Bonus_60_89{4}, m_Bonus_90_INF{5};

    // A direction changer and three laser items; type 0 with weight 8 of 12, 10 to 13 with 1 each.
    std::vector<int> m_IdBonusArr{500, 100, 101, 102};
    std::vector<int> m_IdNormalObs{0, 0, 0, 0, 0, 0, 0, 0, 10, 11, 12, 13};
};

} // namespace Nalvo2
