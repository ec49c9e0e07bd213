/*
 * Computes the slot positions of the bottom bar as plain arithmetic, with no state kept between
 * calls.
 */
#include "screens/shell/TabBarSlots.h"

namespace Nalvo2 {

std::vector<engine::Vector2> TabBarSlots::BigTabPositions(float W, float w, float B, int tabCount, float y) {
    std::vector<engine::Vector2> slots;
    // W = 1080, w = 180, B = 360 and five tabs give x = -360, -180, 0, 180, 360.
    for (int j = 0; j < tabCount; ++j) slots.push_back({B / 2 - W / 2 + w * static_cast<float>(j), y});
    return slots;
}

std::vector<std::vector<engine::Vector2>> TabBarSlots::LinePositions(float W, float w, float B, int lineCount, float y) {
    std::vector<std::vector<engine::Vector2>> rows;
    // There is one row more than there are lines, as n lines part n + 1 tabs. With the same widths
    // and four lines, row 2 is -360, -180, 180, 360, leaving the selected tab its 360.
    for (int j = 0; j <= lineCount; ++j) {
        std::vector<engine::Vector2> row;
        for (int k = 0; k < lineCount; ++k) {
            const float x = j > k ? w * static_cast<float>(k + 1) - W / 2 : B + w * static_cast<float>(k) - W / 2;
            row.push_back({x, y});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Nalvo2
