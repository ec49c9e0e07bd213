/*
 * Keeps a plain pointer, so the record must outlive its use here.
 */
#include "screens/reward/RewardData.h"

namespace Nalvo2 {

void RewardData::Init(GameProgressData& progressData) { ProgressData = &progressData; }

} // namespace Nalvo2
