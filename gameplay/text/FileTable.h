#pragma once
// A grid of integers read from a FileText: comma-separated lines, the first line the top row,
// stored bottom-up so row 0 is the last grid line. Reads are checked: a missing line, a line
// with fewer values than columns or a piece that is no integer fails with the reason, and the
// table keeps the grid it had.
#include <functional>
#include <string>
#include <vector>

#include "gameplay/text/FileText.h"

namespace Tavik {

class FileTable {
public:
    // rows and cols from the next two non-empty lines, then the grid.
    bool SetData(FileText& fileText);
    bool SetData(FileText& fileText, int totalRows, int totalCols);

    int GetTotalRows() const { return m_Rows; }
    int GetTotalCols() const { return m_Cols; }
    // row 0 is the bottom row.
    int Get(int row, int col) const { return mapData[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
    // Every cell, rows from the bottom up, columns from the left.
    void ReadData(const std::function<void(int row, int col, int value)>& onReadGrid) const;
    void ShowLog() const;
    // Why the last SetData failed.
    const std::string& Error() const { return m_Error; }

    std::vector<std::vector<int>> mapData; // [rows][cols]

private:
    bool Fail(std::string reason);

    int m_Rows = 0;
    int m_Cols = 0;
    std::string m_Error;
};

} // namespace Tavik
