/*
 * Binds a row's layout parts to a view and paints that view from a text, a reward and a state.
 * Bind looks the parts up once by path; Draw then sets the colours, icons, button and label on
 * whichever parts were found. ProgressRun and MaterialOf serve the callers, which build the row
 * text with them before they call Draw. Draw also moves the row among its siblings, so the order
 * in which rows are drawn affects the order on screen.
 */
#include "screens/missions/MissionRowView.h"

#include "screens/look/Layouts.h"
#include "screens/look/Look.h"

namespace Nalvo2 {
namespace {

template <class T>
engine::Ref<T> Part(engine::Transform* row, const std::string& path) {
    return engine::Ref<T>(Layouts::FindComponent<T>(row, path));
}
// Gives an empty reference when the path leads nowhere, which Show later skips.
engine::Ref<engine::GameObject> PartObject(engine::Transform* row, const std::string& path) {
    engine::Transform* t = Layouts::Find(row, path);
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

MissionRowView* MissionRowView::Bind(engine::GameObject* row) {
    if (!row) return nullptr;
    // Each call adds a new view component, so a row is bound once, right after it is instantiated.
    auto* view = row->AddComponent<MissionRowView>();
    engine::Transform* t = row->transform();
    view->m_Background = Part<engine::Image>(t, "Background");
    view->m_Content = Part<engine::Text>(t, "Text");
    view->m_RewardAmount = Part<engine::Text>(t, "Reward/Amount");
    view->m_Ruby = PartObject(t, "Reward/Ruby");
    view->m_Lightning = PartObject(t, "Reward/Lightning");
    view->m_Undo = PartObject(t, "Reward/Undo");
    view->m_AddBall = PartObject(t, "Reward/AddBall");
    view->m_Lives = PartObject(t, "Reward/Heart");
    view->m_ClaimBtn = Part<engine::Button>(t, "Claim");
    // The button and its image sit on the same "Claim" object, so both are looked up by that path.
    view->m_ClaimBtnImg = Part<engine::Image>(t, "Claim");
    view->m_TxtClaim = Part<engine::Text>(t, "Claim/Label");
    return view;
}

// A value of 3 and a goal of 5 read "3/5". The value is printed as given, so a caller that wants
// it capped at the goal must do so first.
std::string MissionRowView::ProgressRun(const std::string& material, int value, int goal) {
    return "<material=\"" + material + "\"><color=#FFFF><b>" + std::to_string(value) + "/" + std::to_string(goal) +
           "</b></color></material>";
}

const char* MissionRowView::MaterialOf(State state) {
    switch (state) {
    case State::CanClaim: return "ProgressComplete";
    case State::Done: return "ProgressDisable";
    case State::Counting: break;
    }
    // Counting leaves the switch and ends here.
    return "ProgressInComplete";
}

// Sets each bound part anew whatever it showed before, so one row can be drawn again for another
// mission or state.
void MissionRowView::Draw(const std::string& content, const Reward& reward, State state, const std::string& doneLabel) {
    m_State = state;
    if (m_Content) {
        m_Content->SetText(content);
        m_Content->SetColor(Look::ColorOf(state == State::Done ? "RowTextDone" : "White"));
    }
    if (m_RewardAmount) m_RewardAmount->SetText(std::to_string(reward.Amount));
    // The five icons are switched by the same type, so at most one shows and the icon of an
    // earlier reward is hidden.
    Show(m_Ruby, reward.Type == RewardType::Ruby);
    Show(m_Lightning, reward.Type == RewardType::Lightning);
    Show(m_Undo, reward.Type == RewardType::Undo);
    Show(m_AddBall, reward.Type == RewardType::AddBall);
    Show(m_Lives, reward.Type == RewardType::Lives);
    const char* rowColour = state == State::CanClaim ? "RowReady" : state == State::Done ? "RowDone" : "RowIdle";
    if (m_Background) m_Background->SetColor(Look::ColorOf(rowColour));
    if (m_ClaimBtn) m_ClaimBtn->SetInteractable(state == State::CanClaim);
    const char* buttonColour = state == State::CanClaim ? "Green" : "ButtonOff";
    if (m_ClaimBtnImg) m_ClaimBtnImg->SetColor(Look::ColorOf(buttonColour));
    if (m_TxtClaim) {
        m_TxtClaim->SetText(state == State::Done ? doneLabel : "Claim");
        m_TxtClaim->SetColor(Look::ColorOf(state == State::CanClaim ? "White" : "ClaimTextOff"));
    }
    // Ready rows rise to the top of their list, finished ones sink to the bottom.
    if (state == State::CanClaim) transform()->SetAsFirstSibling();
    // Counting rows are not moved. With rows 0, 1 and 2 drawn in that order, 0 done and 2 ready,
    // the list ends as 2, 1, 0.
    if (state == State::Done) transform()->SetAsLastSibling();
}

} // namespace Nalvo2
