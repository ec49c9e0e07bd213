#pragma once
// Records of the current game that the economy and the online match keep in the store.
// Fields and defaults only; their behaviour lives with the features that own them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nalvo2 {

class LevelData;

// Lives of Level mode.
struct LifeComponent {
    bool isActive = false;
    int lives = 0;
    int maxLives = 0;
    int timeRegenNext = 0;
    int timeStateInfinty = 0;
    int64_t lastGameTime = 0;
};

// Player perks.
struct MemberShipComponent {
    bool isOnTryGoldenAim = false;
};

// The player's ranks; -1 means no rank.
struct UserRankComponent {
    int LevelRank = -1;
    int StarTourRank = -1;
    int OneHundredRank = -1;
    int ClassicRank = -1;
    int PvpRank = -1;
};

// One obstacle's snapshot for the opponent's live view.
struct BrickInfo {
    bool isActive = false;
    int row = 0;
    int col = 0;
    int hp = 0;
};

// Recorded action codes.
enum class GameAction : int { Shoot = 0, Stop = 1, Lightning = 10, AddBall = 11, Undo = 12 };

enum class FindMatchType : int { NORMAL = 0, CREATE_ROOM = 1, JOIN_ROOM = 2 };

namespace PvpComponents {
// One recorded game, in the format bots replay.
struct BotData {
    int level = 0;
    int time = 0; // milliseconds
    std::vector<int> actions;
    std::vector<int> actionTime;
    std::vector<int> stopBallTicks;
    std::vector<float> shootAngle;
    std::vector<float> shootPosX;
    std::vector<int> progressPercent;
    std::vector<std::vector<int>> hpEachTurns;
    std::vector<int> totalBalls;
};
} // namespace PvpComponents

// The recorder of the player's games in the form bots replay. Action times are whole
// milliseconds of real time since the record's start, so a replay keeps the player's pace.
struct HistoryComponent {
    // While a match is played; the desktop is never the authoring editor, so only then.
    bool IsAllowRecord() const;
    // A record that holds actions is replaced by an empty one; the clock restarts either way.
    void SetNewGame();
    void SetLevel(int level);
    bool IsHaveData() const;
    // One list per turn: every obstacle's hit points in spawn order.
    void AddHitPointAtTurn(std::vector<int> hitPoints);
    void AddTotalBalls(int balls);
    // angle in degrees; normalPosX the launch x over the play-area width.
    void AddActionShoot(float angle, float normalPosX);
    void AddActionStopBall(int timeTicks);
    // Only the skill codes, and only while recording is allowed; Shoot and Stop have their own calls.
    void AddActionSkill(GameAction action);
    void AddProgressPercent(int percent);
    // Milliseconds of real time since the record's start, truncated; never negative.
    int ElapsedMs() const;

    std::shared_ptr<PvpComponents::BotData> BotData = std::make_shared<PvpComponents::BotData>();
    double startTime = 0.0; // real time in seconds (engine clock) at the record's start
    static inline std::string jsonData;
    static inline bool isPlaying = false;

private:
    PvpComponents::BotData& Record();
    void AddAction(GameAction action);
};

// The state of the current PvP match: every flag false and every number 0 at creation.
struct PvpComponent {
    bool isActive = false;
    FindMatchType findMatchType = FindMatchType::NORMAL;
    bool isPlaying = false;
    bool userForceDisconnect = false;
    bool leaveRoomOnFindMatch = false;
    bool isPlayingWithBot = false;
    int currentBotActionIndex = 0;
    int currentBotShootIndex = 0;
    int betValue = 0;
    std::shared_ptr<LevelData> levelMap;
    int totalObstacleHP = 0;
    int progressHP = 0;
    int progressPercent = 0;
    int conditionValue = 0;
    int rubyReward = 0;
};

} // namespace Nalvo2
