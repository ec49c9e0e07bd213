#pragma once
// The Level screen's end of a stage: the clear panel after a Level-mode win (the level, score
// and stars the data controller has just recorded, which hears the win first), the fail panel
// after the game is over, both hidden when the next game starts or the menu comes back. The
// panels' buttons go through the ad policy (Next, Retry, Menu after its interstitial).
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "screens/level/LevelClearUI.h"
#include "screens/level/LevelFailUI.h"

namespace Nalvo2 {

class GameProgressData;
class ListLevelsData;
class UserData;

class LevelResults : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    engine::Ref<engine::GameObject> m_ClearPopup, m_FailPopup;
    engine::Ref<LevelClearUI> m_LevelClear;
    engine::Ref<LevelFailUI> m_LevelFail;
    GameProgressData* m_GameProgress = nullptr;
    ListLevelsData* m_Levels = nullptr;
    UserData* m_UserData = nullptr;

    void BehaviourStart(EventController*) override {}
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    bool IsClearShown() const { return m_ClearPopup && m_ClearPopup->activeSelf(); }
    bool IsFailShown() const { return m_FailPopup && m_FailPopup->activeSelf(); }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelResults>(*this); }

private:
    void ShowClear();
    void ShowFail();
    void HideAll();
    int LevelNumber() const;
    int Rubies() const;

    bool m_Playing = false;
};

} // namespace Nalvo2
