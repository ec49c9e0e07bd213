#pragma once
// The menu's Missions tab: the weekly event's icon (its countdown and notice dot) that opens the
// weekly event panel, and the achievements page. Built from "Templates/Screens/Missions" into
// the tab's content and "Templates/Screens/Popups/WeeklyEvent" into the popup stack; a
// listener under the scene root that keeps the icon, the panel's clock and the rows current.
// The icon's parts are found by position: the time text at child 0 -> 1 -> 0, the dot at 0 -> 3.
#include <string>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class AchievementController;
class AchievementPage;
class PersonalEventController;
class PersonalEventPanelUI;
class TargetEffect;
struct ShellParts;

class MissionsScreen : public engine::Component, public IEventListener {
public:
    static constexpr const char* PAGE = "Templates/Screens/Missions";
    static constexpr const char* PANEL = "Templates/Screens/Popups/WeeklyEvent";
    // Where the page goes in the menu.
    static constexpr const char* TAB_CONTENT = "Swipe/Strip/Missions/Frame/Content";

    PersonalEventController* m_PersonalEvent = nullptr;
    AchievementController* m_Achievements = nullptr;
    engine::Ref<PersonalEventPanelUI> m_PanelUI;
    engine::Ref<AchievementPage> m_Page;
    engine::Ref<engine::Button> m_IconWeekly;
    engine::Ref<engine::Text> m_IconCountDown;
    engine::Ref<engine::GameObject> m_Noti;
    // The achievements' heading and list, moved up over the banner's place while it is hidden.
    engine::Ref<engine::RectTransform> m_Heading, m_List;

    // The page and the panel built and bound under the scene root `root`.
    static MissionsScreen* Build(engine::Transform* root, const ShellParts& shell, PersonalEventController* personal,
                                 AchievementController* achievements);

    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    void Update() override;
    void OpenPanel();

private:
    void DrawIcon();
};

} // namespace Nalvo2
