#pragma once
// The first-play tutorial's state, in the part the player-data loader needs: whether the
// tutorial and the aim-hand hint are done, kept in the plain store.
#include <string>

namespace Root {
class IDataService;
}

namespace Nalvo2 {

class TutorialSystem {
public:
    static constexpr const char* DONE_TUTORIAL_KEY = "DoneTutorial";

    TutorialSystem() : m_TutorialHandSaveKey("TutorialHandKey") {}

    // A player who has won level 1 has done the tutorial, whatever the store says; after this
    // the Level tutorial does not run again.
    void CheckIsDone(Root::IDataService& data, bool isPlayedLevel1);

    bool IsDoneTutorial() const { return m_IsDone; }
    bool IsDoneTutorialHand() const { return m_IsDoneTutorialHand; }

private:
    std::string m_TutorialHandSaveKey;
    Root::IDataService* m_Data = nullptr;
    bool m_IsDone = false;
    bool m_IsDoneTutorialHand = false;
};

} // namespace Nalvo2
