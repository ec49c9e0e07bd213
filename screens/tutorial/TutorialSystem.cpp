#include "screens/tutorial/TutorialSystem.h"

#include "services/IDataService.h"

namespace Nalvo2 {

void TutorialSystem::CheckIsDone(Root::IDataService& data, bool isPlayedLevel1) {
    m_Data = &data;
    bool done = data.GetBool(DONE_TUTORIAL_KEY, false);
    if (!done && isPlayedLevel1) {
        data.SetBool(DONE_TUTORIAL_KEY, true);
        done = true;
    }
    m_IsDoneTutorialHand = data.GetBool(m_TutorialHandSaveKey, false);
    if (done && !m_IsDoneTutorialHand) {
        data.SetBool(m_TutorialHandSaveKey, true);
        m_IsDoneTutorialHand = true;
    }
    m_IsDone = true;
}

} // namespace Nalvo2
