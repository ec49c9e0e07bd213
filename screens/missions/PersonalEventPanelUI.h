#pragma once
// The weekly event's panel: the time left with a ticking clock hand, one row per mission of the
// loaded week's set (text with progress, reward, claim button), and the milestone bar, always
// scaled to 20 claimed missions, with a gift at each milestone. Found in its layout by position:
// the time text is child 1 -> 0, the row container child 3 -> 0 -> 0, the milestone views the
// children of child 2 from index 2 on.
//
// Rows and milestone views are bound again at every redraw to the set the weekly system holds,
// so a new week's set pays its own rewards and a longer set gets a row per mission. Claims go
// through the personal event's checked pays; a milestone's rewards then show in the shared
// reward popup.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class MissionRowView;
class PersonalEventController;
class TargetEffect;
struct MissionConfig;

class PersonalEventPanelUI : public engine::Component {
public:
    static constexpr int TOTAL_MISSION = 20;
    static constexpr float FILL_SECONDS = 0.2f; // the bar's rise after a claim
    static constexpr float TICK_SECONDS = 1.0f; // the clock hand's quarter turn

    struct TargetView {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Button> claimBtn;
        engine::Ref<engine::Image> badge;
        engine::Ref<engine::GameObject> gift, glow, claimed;
        engine::Ref<engine::Text> count;
    };

    PersonalEventController* m_Controller = nullptr;
    engine::Ref<TargetEffect> m_TargetEffect;

    // Finds the parts in the layout and binds the close button; once.
    void Init();
    bool IsInit() const { return m_IsInit; }
    void Show();
    void Hide();
    bool IsShown() const;
    // Redraws every row, milestone and (without animation) the bar.
    void ReloadUI();
    void SetTimeLeft(const std::string& text);
    // A quarter turn of the clock hand, easing out with a slight overshoot.
    void TweenTick();
    // The bar rises to the claimed share (after the reward popup closes).
    void UpdateTargetProgress();

    bool ClaimMission(const MissionConfig* config);
    bool ClaimTarget(int index);

    float BarFill() const;
    const std::vector<MissionRowView*>& Rows() const { return m_Rows; }
    const std::vector<TargetView>& Targets() const { return m_Targets; }

    void Update() override;

private:
    void DrawTargets();
    float TargetShare() const;

    bool m_IsInit = false;
    engine::Ref<engine::RectTransform> m_RowParent, m_Content;
    engine::Ref<engine::GameObject> m_RowTemplate;
    engine::Ref<engine::Text> m_TimeLeftPanel;
    engine::Ref<engine::Transform> m_ClockTick;
    engine::Ref<engine::Image> m_TargetFill;
    engine::Ref<engine::RectTransform> m_Bar;
    engine::Ref<engine::Button> m_CloseBtn;
    std::vector<MissionRowView*> m_Rows;
    std::vector<const MissionConfig*> m_RowConfigs;
    std::vector<TargetView> m_Targets;
    float m_CurrentNumber = 0, m_TargetNumber = 0, m_SpeedIncre = 0;
    float m_HandFrom = 0, m_HandTo = 0, m_HandTime = TICK_SECONDS;
};

} // namespace Nalvo2
