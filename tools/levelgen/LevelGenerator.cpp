#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "tools/levelgen/LevelDifficulty.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/LevelStars.h"

namespace Nalvo2 {
namespace {

constexpr int COLUMNS = LevelBoard::TOTAL_COLUMN;
constexpr double SYMMETRY_CHANCE = 0.6;
constexpr int ROW_FILL_ATTEMPTS = 60;
// Bricks low in a level are a little softer than those at its top.
constexpr double BOTTOM_HP_FACTOR = 0.8;
constexpr double TOP_HP_FACTOR = 1.2;
constexpr double IRON_HP_FACTOR = 1.5;
constexpr int IRON_TYPE = 700;

// The type that looks like `id` seen in a mirror: triangles and deflectors swap corners,
// spinners turn the other way.
int MirrorType(int id) {
    switch (id) {
    case 10: return 11;
    case 11: return 10;
    case 12: return 13;
    case 13: return 12;
    case 600: return 601;
    case 601: return 600;
    case 602: return 603;
    case 603: return 602;
    case 604: return 605;
    case 605: return 604;
    case 610: return 611;
    case 611: return 610;
    case 612: return 613;
    case 613: return 612;
    default: return id;
    }
}

int MirrorCol(int col, int width) { return -(col + width - 1); }

struct Placed {
    ObstacleData data;
    int width = 1;
    int height = 1;
    TypeRole role = TypeRole::Plain;
    bool hasHitPoints = false;
    bool keep = false; // placed on purpose (introductions, items, statics): never cleared away
    int mirrorOf = -1; // the placement this one mirrors, which gives it its hit points
    bool removed = false;
};

class LevelBuilder {
public:
    LevelBuilder(const ObstacleTypeTable& types, int level)
        : m_Types(types), m_Level(level), m_Difficulty(DifficultyAt(level)), random(LevelGenerator::SeedOf(level)) {}

    LevelData Build() {
        LayOutRows();
        symmetric = random.Chance(SYMMETRY_CHANCE);
        for (int row : contentRows) FillRow(row);
        IntroduceNewTypes();
        for (int i = 0; i < m_Difficulty.addBalls; ++i) PlaceKept(ADD_BALL_TYPE, TypeRole::Special, false);
        PlaceStatics();
        if (std::none_of(placed.begin(), placed.end(), [](const Placed& p) { return !p.removed && p.hasHitPoints; }))
            PlaceKept(0, TypeRole::Plain, true);
        AssignHitPoints();
        return Collect();
    }

private:
    const ObstacleTypeTable& m_Types;
    int m_Level;
    LevelDifficulty m_Difficulty;
    LevelRandom random;
    bool symmetric = false;
    std::vector<int> contentRows;                // rows holding obstacles, ascending
    std::vector<int> sectionTop;                 // per row: top row of its block, -1 for empty rows
    std::vector<std::array<int, COLUMNS>> cells; // per row and grid column: placement index + 1
    std::vector<Placed> placed;

    const ObstacleTypeData* Type(int id) const {
        auto it = m_Types.find(id);
        return it == m_Types.end() ? nullptr : it->second.get();
    }

    // The rows fall into blocks with empty rows between; the first block ends at the top
    // visible row when it is short, else starts at the lowest row allowed.
    void LayOutRows() {
        std::vector<int> sizes(m_Difficulty.sections, m_Difficulty.rows / m_Difficulty.sections);
        for (int i = 0; i < m_Difficulty.rows % m_Difficulty.sections; ++i) ++sizes[i];
        int row = std::max(LevelBoard::MIN_BASE_ROW, LevelBoard::VIEW_TOP_ROW + 1 - sizes[0]);
        for (size_t s = 0; s < sizes.size(); ++s) {
            const int top = row + sizes[s] - 1;
            for (; row <= top; ++row) {
                contentRows.push_back(row);
                SectionTopAt(row) = top;
            }
            row += m_Difficulty.gapRows;
        }
    }

    int& SectionTopAt(int row) {
        if (row >= static_cast<int>(sectionTop.size())) {
            sectionTop.resize(row + 1, -1);
            std::array<int, COLUMNS> empty{};
            cells.resize(row + 1, empty);
        }
        return sectionTop[row];
    }

    int SectionTop(int row) const {
        return row >= 0 && row < static_cast<int>(sectionTop.size()) ? sectionTop[row] : -1;
    }

    int& Cell(int row, int col) { return cells[row][col - LevelBoard::MIN_COL]; }

    bool InBoard(int row, int col, int width, int height) const {
        return col >= LevelBoard::MIN_COL && col + width - 1 <= LevelBoard::MAX_COL && SectionTop(row) >= 0 &&
               row + height - 1 <= SectionTop(row);
    }

    bool Free(int row, int col, int width, int height) {
        for (int r = row; r < row + height; ++r)
            for (int c = col; c < col + width; ++c)
                if (Cell(r, c) != 0) return false;
        return true;
    }

    bool Fits(int id, int row, int col) {
        const ObstacleTypeData* type = Type(id);
        return type && InBoard(row, col, type->Width, type->Height) && Free(row, col, type->Width, type->Height);
    }

    int Place(int id, int row, int col, TypeRole role, bool keep) {
        const ObstacleTypeData& type = *Type(id);
        Placed entry;
        entry.data = {id, row, col, 0};
        entry.width = type.Width;
        entry.height = type.Height;
        entry.role = role;
        entry.hasHitPoints = type.HitPoint.IsContain;
        entry.keep = keep;
        placed.push_back(entry);
        const int index = static_cast<int>(placed.size()) - 1;
        for (int r = row; r < row + type.Height; ++r)
            for (int c = col; c < col + type.Width; ++c) Cell(r, c) = index + 1;
        return index;
    }

    void Remove(int index) {
        Placed& p = placed[index];
        p.removed = true;
        for (int r = p.data.Row; r < p.data.Row + p.height; ++r)
            for (int c = p.data.Col; c < p.data.Col + p.width; ++c) Cell(r, c) = 0;
    }

    std::vector<const TypeIntroduction*> Available(TypeRole role) const {
        std::vector<const TypeIntroduction*> found;
        for (const auto& intro : TypeIntroductions())
            if (intro.role == role && intro.firstLevel <= m_Level && Type(intro.id)) found.push_back(&intro);
        return found;
    }

    int Pick(const std::vector<const TypeIntroduction*>& from) {
        int total = 0;
        for (const auto* intro : from) total += intro->weight;
        int draw = random.Range(0, total - 1);
        for (const auto* intro : from) {
            if (draw < intro->weight) return intro->id;
            draw -= intro->weight;
        }
        return from.back()->id;
    }

    int Occupied(int row) {
        int taken = 0;
        for (int c = LevelBoard::MIN_COL; c <= LevelBoard::MAX_COL; ++c) taken += Cell(row, c) != 0;
        return taken;
    }

    // Columns where `id` fits in `row`; in a symmetric level only those whose mirror image fits
    // too, taking the left half and the middle.
    std::vector<int> Columns(int id, int row) {
        std::vector<int> cols;
        const int width = Type(id)->Width;
        for (int col = LevelBoard::MIN_COL; col + width - 1 <= LevelBoard::MAX_COL; ++col) {
            if (!Fits(id, row, col)) continue;
            if (symmetric) {
                const int mirror = MirrorCol(col, width);
                const bool centred = mirror == col && MirrorType(id) == id;
                const bool leftHalf = col + width - 1 < 0 && Type(MirrorType(id)) && Fits(MirrorType(id), row, mirror);
                if (!centred && !leftHalf) continue;
            }
            cols.push_back(col);
        }
        return cols;
    }

    void PlaceWithMirror(int id, int row, int col, TypeRole role) {
        const int index = Place(id, row, col, role, false);
        const int mirror = MirrorCol(col, Type(id)->Width);
        if (symmetric && mirror != col) placed[Place(MirrorType(id), row, mirror, role, false)].mirrorOf = index;
    }

    void FillRow(int row) {
        const auto plain = Available(TypeRole::Plain);
        const auto special = Available(TypeRole::Special);
        if (plain.empty()) return;
        const int target =
            std::clamp(static_cast<int>(std::lround(m_Difficulty.fill * COLUMNS)) + random.Range(-1, 1), 1, COLUMNS);
        for (int attempt = 0; attempt < ROW_FILL_ATTEMPTS && Occupied(row) < target; ++attempt) {
            const bool isSpecial = !special.empty() && random.Chance(m_Difficulty.specialShare);
            const int id = Pick(isSpecial ? special : plain);
            const auto cols = Columns(id, row);
            if (cols.empty()) continue;
            PlaceWithMirror(id, row, cols[random.Range(0, static_cast<int>(cols.size()) - 1)],
                            isSpecial ? TypeRole::Special : TypeRole::Plain);
        }
    }

    // The obstacles a placement of `id` at (row, col) would have to clear away: none for free
    // cells, and nothing when a cell holds one that must stay.
    std::optional<std::vector<int>> InTheWay(int id, int row, int col) {
        const ObstacleTypeData& type = *Type(id);
        if (!InBoard(row, col, type.Width, type.Height)) return std::nullopt;
        std::vector<int> found;
        auto clear = [&](int index) {
            if (std::find(found.begin(), found.end(), index) != found.end()) return true;
            if (placed[index].keep) return false;
            found.push_back(index);
            return true;
        };
        for (int r = row; r < row + type.Height; ++r)
            for (int c = col; c < col + type.Width; ++c)
                if (Cell(r, c) != 0 && !clear(Cell(r, c) - 1)) return std::nullopt;
        if (type.StaticObstacle.IsContain && !type.StaticObstacle.IsGoThrough &&
            !ClearAboveHold(row + type.Height - 1, col, type.Width, found, clear))
            return std::nullopt;
        if (!JoinsPilesSafely(type, row, col, found)) return std::nullopt;
        return found;
    }

    bool Holds(const Placed& p) const {
        const ObstacleTypeData& type = *Type(p.data.TypeID);
        return !p.removed && type.StaticObstacle.IsContain && !type.StaticObstacle.IsGoThrough;
    }

    static bool SharesColumns(int colA, int widthA, int colB, int widthB) {
        return colA < colB + widthB && colB < colA + widthA;
    }

    // An obstacle put above a holding static block joins its pile: it must keep to the block's
    // columns and fit under the top visible row with the pile already there. A static block
    // does not go above another holding one.
    bool JoinsPilesSafely(const ObstacleTypeData& type, int row, int col, const std::vector<int>& cleared) const {
        for (const Placed& s : placed) {
            const int top = s.data.Row + s.height - 1;
            if (!Holds(s) || top >= row || !SharesColumns(col, type.Width, s.data.Col, s.width)) continue;
            if (type.StaticObstacle.IsContain) return false;
            if (col < s.data.Col || col + type.Width > s.data.Col + s.width) return false;
            int pile = type.Height;
            for (int i = 0; i < static_cast<int>(placed.size()); ++i) {
                const Placed& p = placed[i];
                if (p.removed || p.data.Row <= top || !SharesColumns(p.data.Col, p.width, s.data.Col, s.width))
                    continue;
                if (std::find(cleared.begin(), cleared.end(), i) == cleared.end()) pile += p.height;
            }
            if (top + pile > LevelBoard::VIEW_TOP_ROW) return false;
        }
        return true;
    }

    // A holding static block keeps whatever comes to rest on it, and the pile grows as the rows
    // above come down. The pile must stay within the visible rows, where it can be hit, and must
    // not spread sideways: above the block only obstacles within its columns may stand, at most
    // as many rows of them as fit between the block and the top visible row.
    template <class Clear>
    bool ClearAboveHold(int top, int col, int width, const std::vector<int>& found, Clear&& clear) {
        std::vector<int> above;
        for (int r = top + 1; r < static_cast<int>(cells.size()); ++r)
            for (int c = col; c < col + width; ++c) {
                const int index = Cell(r, c) - 1;
                if (index >= 0 && std::find(above.begin(), above.end(), index) == above.end()) above.push_back(index);
            }
        int room = LevelBoard::VIEW_TOP_ROW - top;
        for (int index : above) {
            if (std::find(found.begin(), found.end(), index) != found.end()) continue;
            const Placed& p = placed[index];
            const bool inside = p.data.Col >= col && p.data.Col + p.width <= col + width;
            if (inside && p.height <= room) {
                room -= p.height;
                continue;
            }
            if (!clear(index)) return false;
        }
        return true;
    }

    // Puts `id` where it clears the fewest cells, among the visible rows of the level when asked
    // (a new type shows at once) or all of its rows. False when nowhere is possible.
    bool PlaceKept(int id, TypeRole role, bool visibleOnly, int lowestRow = 0) {
        const ObstacleTypeData* type = Type(id);
        if (!type) return false;
        int bestCost = std::numeric_limits<int>::max();
        std::vector<std::pair<int, int>> best;
        for (int row : contentRows) {
            if (row < lowestRow || (visibleOnly && row + type->Height - 1 > LevelBoard::VIEW_TOP_ROW)) continue;
            for (int col = LevelBoard::MIN_COL; col + type->Width - 1 <= LevelBoard::MAX_COL; ++col) {
                const auto inTheWay = InTheWay(id, row, col);
                if (!inTheWay) continue;
                int cost = 0;
                for (int index : *inTheWay) cost += placed[index].width * placed[index].height;
                if (cost < bestCost) {
                    bestCost = cost;
                    best.clear();
                }
                if (cost == bestCost) best.emplace_back(row, col);
            }
        }
        if (best.empty()) return false;
        const auto [row, col] = best[random.Range(0, static_cast<int>(best.size()) - 1)];
        const auto cleared = InTheWay(id, row, col);
        for (int index : *cleared) Remove(index);
        Place(id, row, col, role, true);
        return true;
    }

    bool Contains(int id) const {
        return std::any_of(placed.begin(), placed.end(),
                           [id](const Placed& p) { return !p.removed && p.data.TypeID == id; });
    }

    void IntroduceNewTypes() {
        for (const auto& intro : TypeIntroductions())
            if (intro.firstLevel == m_Level && intro.role != TypeRole::Static && !Contains(intro.id))
                PlaceKept(intro.id, intro.role, true);
    }

    // Static blocks never move, so they go where the player sees them from the start.
    void PlaceStatics() {
        const auto statics = Available(TypeRole::Static);
        if (statics.empty()) return;
        std::vector<int> ids;
        for (const auto* intro : statics)
            if (intro->firstLevel == m_Level) ids.push_back(intro->id);
        while (static_cast<int>(ids.size()) < m_Difficulty.statics) ids.push_back(Pick(statics));
        for (int id : ids) PlaceKept(id, TypeRole::Static, true, LevelBoard::MIN_BASE_ROW);
    }

    void AssignHitPoints() {
        const double meanPerCell = m_Difficulty.hpPerRow / std::max(1.0, m_Difficulty.fill * COLUMNS);
        const int firstRow = contentRows.front();
        const int lastRow = contentRows.back();
        long long total = 0;
        for (Placed& p : placed) {
            if (p.removed || !p.hasHitPoints) continue;
            if (p.mirrorOf >= 0 && !placed[p.mirrorOf].removed) {
                p.data.HitPoint = placed[p.mirrorOf].data.HitPoint;
            } else {
                const double height = lastRow == firstRow ? 0.0 : double(p.data.Row - firstRow) / (lastRow - firstRow);
                double hp = meanPerCell * p.width * p.height;
                hp *= BOTTOM_HP_FACTOR + (TOP_HP_FACTOR - BOTTOM_HP_FACTOR) * std::clamp(height, 0.0, 1.0);
                hp *= 1.0 + m_Difficulty.hpSpread * (2.0 * random.Unit() - 1.0);
                if (p.data.TypeID == IRON_TYPE) hp *= IRON_HP_FACTOR;
                p.data.HitPoint = std::max(1, static_cast<int>(std::lround(hp)));
            }
            total += p.data.HitPoint;
        }
        const long long budget = std::lround(m_Difficulty.hpPerRow * m_Difficulty.rows);
        if (total <= budget) return;
        for (Placed& p : placed)
            if (!p.removed && p.hasHitPoints)
                p.data.HitPoint = std::max(1, static_cast<int>(p.data.HitPoint * budget / total));
    }

    LevelData Collect() const {
        LevelData level;
        for (const Placed& p : placed)
            if (!p.removed) level.ObsData.push_back(p.data);
        std::sort(level.ObsData.begin(), level.ObsData.end(), [](const ObstacleData& a, const ObstacleData& b) {
            return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
        });
        const StarScores stars = StarsFromEstimate(level, m_Types);
        level.Star2Score = stars.Star2Score;
        level.Star3Score = stars.Star3Score;
        return level;
    }
};

} // namespace

LevelGenerator::LevelGenerator(ObstacleTypeTable types) : m_Types(std::move(types)) {}

std::uint32_t LevelGenerator::SeedOf(int level) {
    return 0x6C766C00u ^ (static_cast<std::uint32_t>(level) * 2654435761u);
}

LevelData LevelGenerator::Generate(int level) const { return LevelBuilder(m_Types, std::max(1, level)).Build(); }

LevelData LevelGenerator::Tutorial() {
    LevelData tutorial;
    // Shot 1: one soft brick straight above the launch point; shot 2: a firmer one off to the
    // side, while the lightning skill is shown.
    tutorial.ObsData = {{0, 5, 0, 1}, {0, 6, -2, 4}};
    tutorial.Star2Score = 10;
    tutorial.Star3Score = 20;
    return tutorial;
}

} // namespace Nalvo2
