#pragma once
// One row of the weekly event panel or the achievements page, bound to its layout parts by
// name: the row text (rich text with the progress run), the reward's icon and amount and the
// claim button with its label. Three looks: still counting (grey button), ready to claim (lit
// row, green button) and done (faded, "Claimed" or "Completed"); only a ready row's button
// reacts.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/records/Reward.h"

namespace Nalvo2 {

class MissionRowView : public engine::Component {
public:
    enum class State { Counting, CanClaim, Done };

    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::Text> m_Content;
    engine::Ref<engine::Text> m_RewardAmount;
    engine::Ref<engine::GameObject> m_Ruby, m_Lightning, m_Undo, m_AddBall, m_Lives;
    engine::Ref<engine::Button> m_ClaimBtn;
    engine::Ref<engine::Image> m_ClaimBtnImg;
    engine::Ref<engine::Text> m_TxtClaim;

    // The view on a row built from the "@MissionRow" look entry.
    static MissionRowView* Bind(engine::GameObject* row);
    // The progress run that replaces a placeholder of the row text: the value over the goal in
    // the progress material's tag, white and bold.
    static std::string ProgressRun(const std::string& material, int value, int goal);
    static const char* MaterialOf(State state);

    void Draw(const std::string& content, const Reward& reward, State state, const std::string& doneLabel);
    State state() const { return m_State; }

private:
    State m_State = State::Counting;
};

} // namespace Nalvo2
