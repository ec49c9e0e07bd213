/*
 * Turns a wave number into the make-up of one row: each choice first finds the band holding the
 * wave, then tests the band's distance or draws an amount from its range. The bands hold no
 * running state, so the result depends on the wave, the band values and the generator's position.
 */
#include "gameplay/modes/ClassicSpawnData.h"

#include <cstddef>
#include <utility>

namespace Nalvo2 {

ClassicSpawnData::ClassicSpawnData() = default;

// Wave 1 has no bonus. Wave 29 has none (29 mod 2 is 1), while wave 30 falls in the next band and
// has one (30 mod 3 is 0). A distance must not be 0.
bool ClassicSpawnData::IsNeedSpawnBonus(int wave) const {
    if (wave < 2) return false;
    const BonusSpawnData& band = wave < 30   ? m_Bonus_01_29
                                 : wave < 60 ? m_Bonus_30_59
                                 : wave < 90 ? m_Bonus_60_89
                                             : m_Bonus_90_INF;
    return wave % band.Distance == 0;
}

int ClassicSpawnData::GetNumNormalObs(int wave, Random& random) const {
    const NormalObsSpawnData& band = wave < 6    ? m_Normal_01_05
                                     : wave < 21 ? m_Normal_06_20
                                     : wave < 36 ? m_Normal_21_35
                                     : wave < 46 ? m_Normal_36_45
                                     : wave < 61 ? m_Normal_46_60
                                     : wave < 80 ? m_Normal_61_79
                                                 : m_Normal_80_INF;
    // The + 1 makes MaxAmount reachable: wave 80 draws from 8 to 10.
    return random.Next(band.MinAmount, band.MaxAmount + 1);
}

std::vector<int> ClassicSpawnData::GetListDoubleHp(std::vector<int>& normals, int wave, Random& random) const {
    std::vector<int> doubled;
    if (wave <= 9) return doubled;
    const DoubleHpSpawnData& band = wave < 30   ? m_DoubleHp_10_29
                                    : wave < 60 ? m_DoubleHp_30_59
                                    : wave < 80 ? m_DoubleHp_60_79
                                                : m_DoubleHp_80_INF;
    // Wave 80 doubles none (80 mod 3 is 2); wave 81 doubles 2 or 3.
    if (wave % band.Distance != 0) return doubled;
    const int count = random.Next(band.MinAmount, band.MaxAmount + 1);
    // Stops early when the row has fewer bricks than the drawn count.
    for (int i = 0; i < count && !normals.empty(); ++i) {
        const std::size_t index = static_cast<std::size_t>(random.Next(0, static_cast<int>(normals.size())));
        doubled.push_back(normals[index]);
        normals.erase(normals.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return doubled;
}

// Zero or one entry is left as it is.
void ClassicSpawnData::ShuffleArray(std::vector<int>& a, Random& random) {
    const int n = static_cast<int>(a.size());
    for (int i = 0; i + 1 < n; ++i) std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(random.Next(i + 1, n))]);
}

} // namespace Nalvo2
