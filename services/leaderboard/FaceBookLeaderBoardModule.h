#pragma once
// The client of the game's score web API for a signed-in player. Here in its least form: it
// answers for the login it was made with and keeps no cached scores, so the local best wins;
// the score requests arrive with the leaderboards.
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/IDataService.h"
#include "services/leaderboard/ILeaderBoardService.h"
#include "services/login/ILoginService.h"

namespace Root {

class FaceBookLeaderBoardModule final : public ILeaderBoardService {
public:
    FaceBookLeaderBoardModule(engine::Ref<engine::Component> routiner, std::string appId, std::string secretKey,
                              const IJsonService& json, IDataService& data, std::shared_ptr<ILoginService> login);

    void ConnectService(Callback callback) override;
    int GetPlayerScore(const std::string& leaderBoardID, int defaultValue) const override;
    void SubmitPlayerScore(const std::string& leaderBoardID, int value, Callback callback) override;
    void SubmitPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID, int value,
                           Callback callback) override;
    void SubmitPlayerScore(const std::string& boardId1, int value1, const std::string& boardId2, int value2,
                           Callback callback) override;

    const std::shared_ptr<ILoginService>& Login() const { return m_Login; }

private:
    engine::Ref<engine::Component> m_Routiner;
    std::string m_AppId;
    std::string m_SecretKey;
    const IJsonService& m_Json;
    IDataService& m_Data;
    std::shared_ptr<ILoginService> m_Login;
};

} // namespace Root
