#pragma once
// The leaderboard service as the best scores and the hub use it: the connection check, the
// player's cached score per board, and score submits of one or two boards.
#include <functional>
#include <map>
#include <string>

namespace Root {

class ILeaderBoardService {
public:
    using Callback = std::function<void(bool)>;

    virtual ~ILeaderBoardService() = default;
    virtual void ConnectService(Callback callback) = 0;
    virtual int GetPlayerScore(const std::string& leaderBoardID, int defaultValue) const = 0;
    virtual void SubmitPlayerScore(const std::string& leaderBoardID, int value, Callback callback) = 0;
    // The same on a named score table ("score_week").
    virtual void SubmitPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID, int value,
                                   Callback callback) = 0;
    virtual void SubmitPlayerScore(const std::string& boardId1, int value1, const std::string& boardId2, int value2,
                                   Callback callback) = 0;
};

// The leaderboard before any login and in cheat mode: scores live in memory for the run.
class LeaderBoardMock final : public ILeaderBoardService {
public:
    void ConnectService(Callback callback) override {
        if (callback) callback(true);
    }
    int GetPlayerScore(const std::string& leaderBoardID, int defaultValue) const override {
        const auto found = scores.find(leaderBoardID);
        return found == scores.end() ? defaultValue : found->second;
    }
    void SubmitPlayerScore(const std::string& leaderBoardID, int value, Callback callback) override {
        scores[leaderBoardID] = value;
        if (callback) callback(true);
    }
    void SubmitPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID, int value,
                           Callback callback) override {
        scores[tableScoreName + "/" + leaderBoardID] = value;
        if (callback) callback(true);
    }
    void SubmitPlayerScore(const std::string& boardId1, int value1, const std::string& boardId2, int value2,
                           Callback callback) override {
        scores[boardId1] = value1;
        scores[boardId2] = value2;
        if (callback) callback(true);
    }

private:
    std::map<std::string, int> scores;
};

} // namespace Root
