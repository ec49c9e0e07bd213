/*
 * Answers leaderboard calls without contacting a server: connecting succeeds, reads give back the
 * caller's default, and submissions are logged and reported as not sent. Each callback runs before
 * the call returns.
 */
#include "services/leaderboard/FaceBookLeaderBoardModule.h"

#include "engine/log/Debug.h"

namespace Root {

FaceBookLeaderBoardModule::FaceBookLeaderBoardModule(engine::Ref<engine::Component> routiner, std::string appId,
                                                     std::string secretKey, const IJsonService& json,
                                                     IDataService& data, std::shared_ptr<ILoginService> login)
    : m_Routiner(std::move(routiner)), m_AppId(std::move(appId)), m_SecretKey(std::move(secretKey)), m_Json(json),
      m_Data(data), m_Login(std::move(login)) {}

void FaceBookLeaderBoardModule::ConnectService(Callback callback) {
    if (callback) callback(true);
}

// Submitted scores are not remembered here: with a default of 0 the answer is 0, whatever was
// submitted before.
int FaceBookLeaderBoardModule::GetPlayerScore(const std::string&, int defaultValue) const { return defaultValue; }

void FaceBookLeaderBoardModule::SubmitPlayerScore(const std::string& leaderBoardID, int, Callback callback) {
    engine::Debug::Log("Leaderboard: score for " + leaderBoardID +
                       " kept on the device; the score web API is not wired yet");
    // False tells the caller that the score did not reach the leaderboard, so it must not be
    // marked as sent.
    if (callback) callback(false);
}

void FaceBookLeaderBoardModule::SubmitPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID,
                                                  int, Callback callback) {
    engine::Debug::Log("Leaderboard: score for " + leaderBoardID + " on " + tableScoreName +
                       " kept on the device; the score web API is not wired yet");
    if (callback) callback(false);
}

// Two boards share one callback, which runs once with a single result for both.
void FaceBookLeaderBoardModule::SubmitPlayerScore(const std::string& boardId1, int, const std::string& boardId2, int,
                                                  Callback callback) {
    engine::Debug::Log("Leaderboard: scores for " + boardId1 + " and " + boardId2 +
                       " kept on the device; the score web API is not wired yet");
    if (callback) callback(false);
}

} // namespace Root
