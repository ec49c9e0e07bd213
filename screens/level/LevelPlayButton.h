#pragma once
// The Level tab's play button: labelled "LEVEL " and the next level's number, in a size that
// shrinks as the number grows. A press plays the best level the player has reached, read at the
// press (a win moves it on, a restart keeps it): CLICK_PRE_PLAY_LEVEL, then CLICK_PLAY_LEVEL
// [that index]. The button's one click listener is this one.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class EventController;
class ListLevelsData;

class LevelPlayButton : public engine::Component {
public:
    engine::Ref<engine::Button> m_PlayBtn;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<EventController> m_EventController;
    ListLevelsData* m_Levels = nullptr;
    int m_BaseFontSize = 0; // the label's size for a one-digit number; its own size when 0

    // "LEVEL n" for the level index, and the size table by digits of n (13, 12, 11, 10).
    static std::string Label(int levelIndex);
    static int FontSize(int levelNumber);

    // The index a press plays now: the best level reached, within the catalogue.
    int IndexToPlay() const;
    void SetPlayButton();

    void Start() override;
    void OnEnable() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelPlayButton>(*this); }

private:
    void OnClick();
};

} // namespace Nalvo2
