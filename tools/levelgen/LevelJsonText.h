#pragma once
// A level asset's text as the generator writes it: the record's fields in their declared order,
// one obstacle per line, so a level reads and diffs row by row.
#include <string>

#include "gameplay/levels/LevelData.h"

namespace Nalvo2 {

std::string LevelJsonText(const LevelData& level);

} // namespace Nalvo2
