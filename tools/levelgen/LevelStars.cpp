/*
 * Turns a score, estimated from a level's hit points or measured beforehand, into two star
 * thresholds. Both routes end in FromScore, which applies the shares, rounding and minimum gap,
 * and differ in the score and floor they pass. Measured scores come from parsed JSON, where a bad
 * entry is reported and skipped.
 */
#include "tools/levelgen/LevelStars.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/recipes/JsonNumber.h"

namespace Nalvo2 {
namespace {

constexpr int SCORE_STEP = 10;

int RoundToStep(double score) { return static_cast<int>(std::lround(score / SCORE_STEP)) * SCORE_STEP; }

struct HitPointTotals {
    int obstacles = 0;
    long long hitPoints = 0;
};

HitPointTotals CountHitPoints(const LevelData& level, const ObstacleTypeTable& types) {
    HitPointTotals totals;
    for (const auto& obstacle : level.ObsData) {
        auto type = types.find(obstacle.TypeID);
        // An obstacle whose type is unknown or has no hit points adds neither turns nor score.
        if (type == types.end() || !type->second->HitPoint.IsContain) continue;
        ++totals.obstacles;
        totals.hitPoints += std::max(0, obstacle.HitPoint);
    }
    return totals;
}

StarScores FromScore(double score, int star2Floor) {
    StarScores stars;
    stars.Star2Score = std::max(star2Floor, RoundToStep(STAR2_SHARE * score));
    // Small scores can round both shares to the same value, so a full step is forced between them:
    // score 0 with floor 10 gives 10 and 20.
    stars.Star3Score = std::max(stars.Star2Score + SCORE_STEP, RoundToStep(STAR3_SHARE * score));
    return stars;
}

} // namespace

int EstimateLevelScore(const LevelData& level, const ObstacleTypeTable& types) {
    const HitPointTotals totals = CountHitPoints(level, types);
    if (totals.obstacles == 0) return 0;
    const long long byDamage = (totals.hitPoints + DAMAGE_PER_TURN - 1) / DAMAGE_PER_TURN;
    const long long byKills = (totals.obstacles + KILLS_PER_TURN - 1) / KILLS_PER_TURN;
    // For 12 obstacles with 100 hit points, damage needs 4 turns and kills 2, so 4 turns of 3
    // kills give 240. The cap at the obstacle count keeps perTurn from falling below 1.
    const long long turns = std::clamp<long long>(std::max(byDamage, byKills), 1, totals.obstacles);
    const double perTurn = double(totals.obstacles) / double(turns);
    return static_cast<int>(std::lround(double(turns) * SCORE_STEP * perTurn * (perTurn + 1) / 2));
}

StarScores StarsFromEstimate(const LevelData& level, const ObstacleTypeTable& types) {
    const int leastWin = SCORE_STEP * CountHitPoints(level, types).obstacles;
    return FromScore(EstimateLevelScore(level, types), leastWin + SCORE_STEP);
}

StarScores StarsFromMeasuredScore(int score) { return FromScore(std::max(0, score), SCORE_STEP); }

std::map<int, int> ReadMeasuredScores(const nlohmann::json& value, std::vector<std::string>& problems) {
    std::map<int, int> scores;
    if (!value.is_object()) {
        problems.push_back("scores: expected an object of level number to score");
        return scores;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        int level = 0;
        // from_chars stops at the first non-digit and still succeeds, so comparing end rejects
        // keys such as "12a".
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
        if (error != std::errc() || end != key.data() + key.size() || level < 1) {
            problems.push_back("scores: \"" + key + "\" is not a level number");
            continue;
        }
        const std::optional<int> score = engine::NumberOf<int>(*it);
        // The upper bound keeps the rounded thresholds within int.
        if (!score || *score <= 0 || *score > 1'000'000'000) {
            problems.push_back("scores: level " + key + " has no positive whole score");
            continue;
        }
        scores[level] = *score;
    }
    return scores;
}

} // namespace Nalvo2
