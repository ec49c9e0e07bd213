#pragma once
// The glimmer_levelgen command: writes the Level mode's levels and the tutorial level into an
// asset folder.
//   glimmer_levelgen --out assets [--first 1] [--last 100] [--scores scores.json] [--assets DIR]
// The obstacle types are read from an asset folder (--assets, default the --out folder); with
// --scores ({"1": score, ...}), a level the auto-player won takes its star thresholds from its
// measured score, the others from their hit points.
#include <ostream>
#include <string>
#include <vector>

namespace Nalvo2 {

// The arguments after the program name. 0 when everything was written, 2 for bad arguments,
// 1 when something could not be read or written. Sets the asset root to the types' folder.
int RunLevelGen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace Nalvo2
