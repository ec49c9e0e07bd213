/*
 * Reconciles the score in the local store with the one the leaderboard service reports, for boards
 * where high is good and for boards where low is good. Reading a best score can also write: when
 * the server's value wins, it replaces the local one, so later comparisons start from it. The
 * setters change only the local store; sending is a separate call that reads that store again, so
 * a new score must be set before it is submitted. Here a missing score counts as 0 on both sides.
 */
#include "services/leaderboard/ScoreModule.h"

namespace Root {

int ScoreModule::GetLocalScore(const std::string& id) const { return m_Data.GetInt(id, 0); }

int ScoreModule::GetServerScore(const std::string& id, int defaultValue) const {
    return m_LeaderBoard ? m_LeaderBoard->GetPlayerScore(id, defaultValue) : defaultValue;
}

int ScoreModule::GetBestHighScore(const std::string& id) {
    bool isServer = false;
    return GetBestHighScore(id, isServer);
}

// A tie keeps the local value and leaves the flag false. With 50 local and 80 on the server, 80 is
// stored, flagged and returned; the next call finds 80 on both sides and no longer flags it.
int ScoreModule::GetBestHighScore(const std::string& id, bool& isServerScore) {
    isServerScore = false;
    const int local = GetLocalScore(id);
    const int server = GetServerScore(id, 0);
    if (local >= server) return local;
    m_Data.SetInt(id, server);
    isServerScore = true;
    return server;
}

int ScoreModule::GetBestLowScore(const std::string& id) {
    bool isServer = false;
    return GetBestLowScore(id, isServer);
}

int ScoreModule::GetBestLowScore(const std::string& id, bool& isServerScore) {
    isServerScore = false;
    const int local = GetLocalScore(id);
    const int server = GetServerScore(id, 0);
    // Below 1 is no score: a server score stands for a missing local one too.
    if (server >= 1 && (local < 1 || local > server)) {
        m_Data.SetInt(id, server);
        isServerScore = true;
        return server;
    }
    return local;
}

bool ScoreModule::SetNewBestHighScore(int score, const std::string& id) {
    if (GetBestHighScore(id) >= score) return false;
    m_Data.SetInt(id, score);
    return true;
}

bool ScoreModule::SetNewBestLowScore(int score, const std::string& id) {
    // Read before `score` is checked, so a better server score reaches the store even when the new
    // one is refused.
    const int best = GetBestLowScore(id);
    if (score < 1) return false;
    // With a best of 30, a score of 30 is refused and 29 is stored; a best of 0 means none yet, so
    // 1 or more is taken.
    if (best > 0 && best <= score) return false;
    m_Data.SetInt(id, score);
    return true;
}

bool ScoreModule::SubmitBestHighScore(const std::string& id, Callback callback) {
    const int local = GetLocalScore(id);
    if (local > GetServerScore(id, 0) && m_LeaderBoard) {
        m_LeaderBoard->SubmitPlayerScore(id, local, std::move(callback));
        return true;
    }
    if (callback) callback(false);
    return false;
}

bool ScoreModule::SubmitBestLowScore(const std::string& id, Callback callback) {
    const int local = GetLocalScore(id);
    const int server = GetServerScore(id, 0);
    // A server value of 0 is no score, so it can't beat a local one: local 40 is sent against 0 or
    // 50, but not against 40 or 30.
    if (local <= 0 || (server > 0 && local >= server) || !m_LeaderBoard) {
        if (callback) callback(false);
        return false;
    }
    m_LeaderBoard->SubmitPlayerScore(id, local, std::move(callback));
    return true;
}

bool ScoreModule::SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2, Callback callback) {
    const int local1 = GetLocalScore(boardId);
    const int local2 = GetLocalScore(boardId2);
    // One board ahead is enough to send both local values in a single request.
    const bool ahead = local1 > GetServerScore(boardId, 0) || local2 > GetServerScore(boardId2, 0);
    if (ahead && m_LeaderBoard) {
        m_LeaderBoard->SubmitPlayerScore(boardId, local1, boardId2, local2, std::move(callback));
        return true;
    }
    if (callback) callback(false);
    return false;
}

} // namespace Root
