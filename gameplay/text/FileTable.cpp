/*
 * Parses comma-separated integer lines from a FileText into a grid stored bottom row first. The
 * short SetData reads the two counts and hands over to the long one, which builds a local grid and
 * replaces the table only once every cell has parsed. A failure goes through Fail and leaves the
 * old grid, though the lines already read stay consumed in the FileText.
 */
#include "gameplay/text/FileTable.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace Tavik {

bool FileTable::Fail(std::string reason) {
    m_Error = std::move(reason);
    return false;
}

bool FileTable::SetData(FileText& fileText) {
    std::string error;
    const std::optional<int> rows = fileText.ReadNextInt("row count", error);
    if (!rows) return Fail(error);
    const std::optional<int> cols = fileText.ReadNextInt("column count", error);
    if (!cols) return Fail(error);
    return SetData(fileText, *rows, *cols);
}

bool FileTable::SetData(FileText& fileText, int totalRows, int totalCols) {
    if (totalRows < 0 || totalCols < 0)
        return Fail("a grid of " + std::to_string(totalRows) + " x " + std::to_string(totalCols) + " cells");
    // The grid grows with the values read, top row first, so counts that the text does not hold
    // (a header of 2147483647 rows) cost nothing before they fail.
    std::vector<std::vector<int>> grid;
    // With zero columns each row still uses up one non-empty line.
    for (int i = 0; i < totalRows; ++i) {
        const std::optional<std::string> line = fileText.ReadNextLineNotEmpty();
        if (!line)
            return Fail("grid line " + std::to_string(i + 1) + " of " + std::to_string(totalRows) + " is missing");
        std::vector<int>& row = grid.emplace_back();
        size_t start = 0;
        for (int j = 0; j < totalCols; ++j) {
            // After the last value start is size + 1. "1,2" read for 3 columns reaches start 4 > 3
            // and fails here, while "1," for 2 columns gives start 2, an empty piece that ParseInt
            // refuses. Values beyond totalCols are ignored.
            if (start > line->size())
                return Fail("grid line " + std::to_string(i + 1) + " has fewer than " + std::to_string(totalCols) +
                            " values: \"" + *line + "\"");
            const size_t comma = line->find(',', start);
            const std::string_view piece = std::string_view(*line).substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
            const std::optional<int> value = ParseInt(piece);
            if (!value)
                return Fail("grid line " + std::to_string(i + 1) + ", value " + std::to_string(j + 1) +
                            " is no whole number: \"" + std::string(piece) + "\"");
            row.push_back(*value);
            start = comma == std::string::npos ? line->size() + 1 : comma + 1;
        }
    }
    std::reverse(grid.begin(), grid.end()); // rows count up from the bottom
    // Grid and counts change together, since ReadData and ShowLog use the counts as bounds for
    // Get.
    mapData = std::move(grid);
    m_Rows = totalRows;
    m_Cols = totalCols;
    m_Error.clear();
    return true;
}

void FileTable::ReadData(const std::function<void(int, int, int)>& onReadGrid) const {
    for (int r = 0; r < m_Rows; ++r)
        for (int c = 0; c < m_Cols; ++c) onReadGrid(r, c, Get(r, c));
}

// Walks the rows downwards so the log shows the grid in the order of the text.
void FileTable::ShowLog() const {
    for (int r = m_Rows - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < m_Cols; ++c) line += (c ? "," : "") + std::to_string(Get(r, c));
        engine::Debug::Log(line);
    }
}

} // namespace Tavik
