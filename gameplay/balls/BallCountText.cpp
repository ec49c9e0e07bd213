/*
 * Adds up the ball sources in three nested totals and splits a count into a plain number and a
 * suffix.
 */
#include "gameplay/balls/BallCountText.h"

#include "core/helpers/StringHelper.h"

namespace Nalvo2 {

int GetTotalBallsWithoutSkinAndPreview(const BallData& d) {
    return d.NumberBalls + d.NumberBallsBonus + d.NumberBallsSkill + d.NumberBallLineDown;
}

int GetTotalBallsWithoutPreview(const BallData& d) {
    return GetTotalBallsWithoutSkinAndPreview(d) + d.NumberBallsFromSkin;
}

int GetTotalBalls(const BallData& d) { return GetTotalBallsWithoutPreview(d) + d.NumberBallPreview; }

std::string BallCountText(const BallData& data, int n, const std::string& previewColor) {
    if (data.NumberBallPreview <= 0) {
        // With 50 own balls, 5 from the skin and n = 55, b is 50 and the parts are 50 and 5. Once
        // n falls to 50 or less, only n is shown.
        int b = GetTotalBallsWithoutSkinAndPreview(data);
        // Without balls of its own the total is shown plain: the label never reads "0".
        if (b > 0 && b < n) return StringHelper::GetNumber(b) + "+" + StringHelper::GetNumber(n - b);
        return StringHelper::GetNumber(n);
    }
    // With 10 preview balls as well, n = 65 splits into 55 and a coloured 10.
    int b = GetTotalBallsWithoutPreview(data);
    if (b > 0 && b < n)
        return StringHelper::GetNumber(b) + "+<color=#" + previewColor + ">" + StringHelper::GetNumber(n - b) +
               "</color>";
    return StringHelper::GetNumber(n);
}

} // namespace Nalvo2
