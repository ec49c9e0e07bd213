#include "screens/tutorial/TutorialSystem.h"

#include "core/components/Components.h"
#include "services/IDataService.h"

namespace Nalvo2 {

void TutorialSystem::CheckIsDone(Root::IDataService* data, bool isPlayedLevel1) {
    m_Data = data;
    if (data) {
        bool done = data->GetBool("DoneTutorial", false);
        if (!done && isPlayedLevel1) {
            data->SetBool("DoneTutorial", true);
            done = true;
        }
        m_IsDoneTutorialHand = data->GetBool(m_TutorialHandSaveKey, false);
        if (done && !m_IsDoneTutorialHand) {
            data->SetBool(m_TutorialHandSaveKey, true);
            m_IsDoneTutorialHand = true;
        }
    }
    m_IsDone = true;
}

void TutorialSystem::EndTutorial() {
    m_Step = TutStep::None;
    m_IsDone = true;
    m_IsTutSkill = false;
    if (m_Data) m_Data->SetBool("DoneTutorial", true);
}

bool TutorialSystem::IsDoneTutorial() const {
    if (Components::GameMode == Mode::Classic || Components::GameMode == Mode::OneHundred) return true;
    return m_IsDone;
}

bool TutorialSystem::IsRunTutorial() const {
    return (Components::GameMode == Mode::Level || Components::GameMode == Mode::Rapid) && !m_IsDone;
}

void TutorialSystem::SetDoneTutorialHand() {
    m_IsDoneTutorialHand = true;
    if (m_Data) m_Data->SetBool(m_TutorialHandSaveKey, true);
}

} // namespace Nalvo2
