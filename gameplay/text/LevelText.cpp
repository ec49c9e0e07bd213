/*
 * Converts between painted tile cells and the level text. Write lays the cells' bounding box out
 * as an id grid and a hit-point grid; Read parses the header and the id grid and stops before the
 * hit points. ToCells turns ids back into tile names, and ReadLevelTextInto joins these steps and
 * replaces the caller's map only at the end.
 */
#include "gameplay/text/LevelText.h"

#include <algorithm>
#include <climits>

namespace Tavik {
namespace {

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out;
}

} // namespace

// "12-brick" gives "12"; a name starting with '-' gives an empty id.
std::string TileIdText(std::string_view tileName) { return std::string(tileName.substr(0, tileName.find('-'))); }

std::string LevelText::Write(const TileCells& cells, int minRowID, const std::vector<int>& starsScore, int emptyTileID,
                             const std::set<int>& tileIdsHp0) {
    std::vector<std::string> stars;
    for (int s : starsScore) stars.push_back(std::to_string(s));
    std::string text = std::to_string(minRowID) + "\n" + (stars.empty() ? NO_STARS : Join(stars)) + "\n";
    // Without cells the bounding box below would keep its INT_MAX and INT_MIN start values, so an
    // empty 0 x 0 grid is written instead, which Read accepts.
    if (cells.empty()) return text + "0\n0\n\nHP\n";

    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const auto& [cell, name] : cells) {
        minX = std::min(minX, cell.x);
        maxX = std::max(maxX, cell.x);
        minY = std::min(minY, cell.y);
        maxY = std::max(maxY, cell.y);
    }
    // Both edges belong to the box: x from 2 to 4 makes 3 columns.
    text += std::to_string(maxY - minY + 1) + "\n" + std::to_string(maxX - minX + 1) + "\n";
    std::vector<std::string> ids, hps;
    // Runs from the highest y down because the text starts with the top row; FileTable reverses
    // this again on reading.
    for (int y = maxY; y >= minY; --y) {
        std::vector<std::string> idLine, hpLine;
        for (int x = minX; x <= maxX; ++x) {
            auto it = cells.find({x, y});
            if (it == cells.end()) {
                idLine.push_back(std::to_string(emptyTileID));
                hpLine.push_back("0");
                continue;
            }
            const std::string id = TileIdText(it->second);
            const std::optional<int> number = ParseInt(id);
            idLine.push_back(id);
            // An id that is no integer cannot be in the set, so it gets "10".
            hpLine.push_back(number && tileIdsHp0.count(*number) ? "0" : "10");
        }
        ids.push_back(Join(idLine));
        hps.push_back(Join(hpLine));
    }
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "\n" : "") + ids[i];
    text += "\nHP\n";
    for (size_t i = 0; i < hps.size(); ++i) text += (i ? "\n" : "") + hps[i];
    return text;
}

std::optional<LevelText> LevelText::Read(std::string_view text, std::string& error) {
    FileText lines(text);
    LevelText level;
    const std::optional<int> minRow = lines.ReadNextInt("minRowID", error);
    if (!minRow) return std::nullopt;
    level.minRowID = *minRow;
    const std::optional<std::string> stars = lines.ReadNextLineNotEmpty();
    if (!stars) {
        error = "the text ends before the star thresholds";
        return std::nullopt;
    }
    if (*stars != NO_STARS) {
        size_t start = 0;
        // The <= lets a trailing comma yield an empty last piece, which is refused. For "10,20"
        // start goes 0, 3, then 6, which is past the size of 5 and ends the loop.
        while (start <= stars->size()) {
            const size_t comma = stars->find(',', start);
            const std::string_view piece =
                std::string_view(*stars).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const std::optional<int> value = ParseInt(piece);
            if (!value) {
                error = "a star threshold is no whole number: \"" + std::string(piece) + "\"";
                return std::nullopt;
            }
            level.starsScore.push_back(*value);
            start = comma == std::string::npos ? stars->size() + 1 : comma + 1;
        }
    }
    if (!level.table.SetData(lines)) {
        error = level.table.Error();
        return std::nullopt;
    }
    return level;
}

// Ids without a tile, such as the one written for empty cells, leave no cell. Positions count from
// 0, so a box whose lowest corner was painted at (5, 3) comes back at (0, 0).
TileCells LevelText::ToCells(const std::map<int, std::string>& tilesById) const {
    TileCells cells;
    table.ReadData([&](int row, int col, int value) {
        if (auto it = tilesById.find(value); it != tilesById.end()) cells[{col, row}] = it->second;
    });
    return cells;
}

bool ReadLevelTextInto(std::string_view text, const std::vector<std::string>& tileNames, TileCells& map,
                       std::string& error) {
    std::map<int, std::string> tilesById;
    for (const std::string& name : tileNames) {
        const std::optional<int> id = ParseInt(TileIdText(name));
        if (!id) {
            error = "the tile \"" + name + "\" has no id before its first '-'";
            return false;
        }
        // Compared as numbers, so "3-red" and "03-blue" clash; emplace reports the duplicate
        // instead of overwriting.
        if (!tilesById.emplace(*id, name).second) {
            error = "two tiles have the id " + std::to_string(*id);
            return false;
        }
    }
    const std::optional<LevelText> level = LevelText::Read(text, error);
    if (!level) return false;
    // The level's minRowID and star thresholds must parse but are not passed on.
    map = level->ToCells(tilesById);
    return true;
}

} // namespace Tavik
