#pragma once
// The level text format of the tile-map authoring tool: minRowID, the star thresholds joined by
// ",", the grid's rows and columns, the grid of tile ids (top row first), then "HP" and a grid of
// hit points (0 for an empty cell or a tile without hit points, 10 otherwise). Lines end with
// "\n"; the reader also takes "\r\n" and comments. An empty star list is written as "none" so
// that the text reads back (an empty line would be skipped and the row count taken for it).
#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/text/FileTable.h"

namespace Tavik {

// A cell of a painted tile map.
struct TileCell {
    int x = 0;
    int y = 0;
    auto operator<=>(const TileCell&) const = default;
};
// The name of the tile painted on each cell.
using TileCells = std::map<TileCell, std::string>;

// The id a tile stands for: its name before the first '-' (the whole name without one).
std::string TileIdText(std::string_view tileName);

class LevelText {
public:
    static constexpr const char* NO_STARS = "none";

    // The text of the painted cells' bounding box, top row first; cells without a tile hold emptyTileID.
    static std::string Write(const TileCells& cells, int minRowID, const std::vector<int>& starsScore, int emptyTileID,
                             const std::set<int>& tileIdsHp0);
    // The header and the id grid; none, with the reason in `error`, for a text off the format.
    static std::optional<LevelText> Read(std::string_view text, std::string& error);
    // The cells to paint: (x = column, y = row from the bottom) for each value that is a tile's id.
    TileCells ToCells(const std::map<int, std::string>& tilesById) const;

    int minRowID = 0;
    std::vector<int> starsScore;
    FileTable table;
};

// Reads a level text into `map`, painting the tiles of `tileNames` whose ids it holds. The new
// map is built whole first: a text that does not read, or two tiles with one id, leave `map` as
// it was.
bool ReadLevelTextInto(std::string_view text, const std::vector<std::string>& tileNames, TileCells& map,
                       std::string& error);

} // namespace Tavik
