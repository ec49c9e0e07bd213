#pragma once
// The achievements page: one row per achievement in the fixed order, each with its text and
// the progress over the current step's condition, the step's reward and a claim button. Rows
// are redrawn whenever the achievement controller asks for a redraw; a claim goes through the
// controller's checked claim (one claim, one step) and shows the reward in the shared reward
// popup.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "events/progress/AchievementData.h"

namespace Nalvo2 {

class AchievementController;
class MissionRowView;
class TargetEffect;

class AchievementPage : public engine::Component {
public:
    AchievementController* m_Controller = nullptr;
    engine::Ref<TargetEffect> m_TargetEffect;
    engine::Ref<engine::GameObject> m_AchievementTemplate;
    engine::Ref<engine::RectTransform> m_AchievementParent;

    // Makes the rows, in achievement order; once.
    void Init();
    void ReloadAchievementDatas();
    bool Claim(Achievement achievement);
    // The row of an achievement, or none before Init.
    MissionRowView* RowOf(Achievement achievement) const;

    void Update() override;

private:
    void Draw(Achievement achievement);

    std::vector<MissionRowView*> m_ListUI;
    int m_SeenRedraws = -1;
};

} // namespace Nalvo2
