/*
 * Declares the score service and its one implementation, which sits between the local store and a
 * leaderboard that may be absent. Getters merge the two sources, setters keep a score locally if
 * it beats the merged best, and submits offer the stored score to the leaderboard. High and low
 * boards share the same storage, keyed by id alone, so the caller must use the matching family of
 * methods for each board.
 */
#pragma once
// Best scores per leaderboard: the local best in the secure store under the board id, the
// server's value from the leaderboard service; the higher one wins and is kept.
#include <memory>
#include <string>

#include "services/IDataService.h"
#include "services/leaderboard/ILeaderBoardService.h"

namespace Root {

class IScoreService {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IScoreService() = default;
    virtual int GetBestHighScore(const std::string& id) = 0;
    // `isServerScore` is overwritten on each call: true only when the server's value won and was
    // just copied into the local store.
    virtual int GetBestHighScore(const std::string& id, bool& isServerScore) = 0;
    virtual int GetBestLowScore(const std::string& id) = 0;
    virtual int GetBestLowScore(const std::string& id, bool& isServerScore) = 0;
    // Returns true only if `score` beats the best known from both sources; an equal score is
    // refused and nothing is sent.
    virtual bool SetNewBestHighScore(int score, const std::string& id) = 0;
    virtual bool SetNewBestLowScore(int score, const std::string& id) = 0;
    // The return value tells whether a submit was started, not whether it succeeded; that comes
    // through `callback`, which hears false at once when there is nothing to send.
    virtual bool SubmitBestHighScore(const std::string& id, Callback callback) = 0;
    virtual bool SubmitBestLowScore(const std::string& id, Callback callback) = 0;
    virtual bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2, Callback callback) = 0;
    virtual int GetLocalScore(const std::string& id) const = 0;
    virtual int GetServerScore(const std::string& id, int defaultValue) const = 0;
};

class ScoreModule final : public IScoreService {
public:
    ScoreModule(IDataService& data, std::shared_ptr<ILeaderBoardService> leaderBoard)
        : m_Data(data), m_LeaderBoard(std::move(leaderBoard)) {}

    int GetBestHighScore(const std::string& id) override;
    int GetBestHighScore(const std::string& id, bool& isServerScore) override;
    int GetBestLowScore(const std::string& id) override;
    int GetBestLowScore(const std::string& id, bool& isServerScore) override;
    bool SetNewBestHighScore(int score, const std::string& id) override;
    bool SetNewBestLowScore(int score, const std::string& id) override;
    bool SubmitBestHighScore(const std::string& id, Callback callback) override;
    bool SubmitBestLowScore(const std::string& id, Callback callback) override;
    bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2, Callback callback) override;
    int GetLocalScore(const std::string& id) const override;
    // Falls back to `defaultValue` when there is no leaderboard.
    int GetServerScore(const std::string& id, int defaultValue) const override;

    const std::shared_ptr<ILeaderBoardService>& LeaderBoard() const { return m_LeaderBoard; }

private:
    // Held by reference, so the store must outlive this module.
    IDataService& m_Data;
    // May be null: scores then stay local and submits answer false.
    std::shared_ptr<ILeaderBoardService> m_LeaderBoard;
};

} // namespace Root
