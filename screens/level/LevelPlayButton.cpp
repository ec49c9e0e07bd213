#include "screens/level/LevelPlayButton.h"

#include <algorithm>

#include "core/driver/EventController.h"
#include "gameplay/levels/ListLevelsData.h"

namespace Nalvo2 {

std::string LevelPlayButton::Label(int levelIndex) { return "LEVEL " + std::to_string(levelIndex + 1); }

int LevelPlayButton::FontSize(int levelNumber) {
    if (levelNumber < 10) return 13;
    if (levelNumber < 100) return 12;
    if (levelNumber < 1000) return 11;
    return 10;
}

int LevelPlayButton::IndexToPlay() const {
    if (!m_Levels) return 0;
    const int last = std::max(static_cast<int>(m_Levels->levelStates.size()) - 1, 0);
    return std::clamp(m_Levels->gameProgress.BestPassLevel, 0, last);
}

// The label's size follows the table, scaled from the size the layout gives a one-digit number.
void LevelPlayButton::SetPlayButton() {
    const int index = IndexToPlay();
    const int size = FontSize(index + 1);
    if (engine::Text* label = m_LevelText.Get()) {
        if (m_BaseFontSize == 0) m_BaseFontSize = label->fontSize();
        label->SetFontSize(m_BaseFontSize * size / FontSize(1));
        label->SetText(Label(index));
    }
    if (m_EventController) m_EventController->RaiseEvent(GameEvent::SET_FONT_SIZE_BTN_PLAY, Box(this), {size});
}

// After the layout's own wiring started: this press replaces every other listener.
void LevelPlayButton::Start() {
    engine::Button* button = m_PlayBtn.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    engine::Ref<LevelPlayButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    SetPlayButton();
}

// The menu comes back: the best level may have moved on.
void LevelPlayButton::OnEnable() {
    if (m_LevelText) SetPlayButton();
}

void LevelPlayButton::OnClick() {
    EventController* bus = m_EventController.Get();
    if (!bus) return;
    const int index = IndexToPlay();
    if (m_Levels) m_Levels->currentIndex = index;
    bus->RaiseEvent(GameEvent::CLICK_PRE_PLAY_LEVEL, Box(this));
    bus->RaiseEvent(GameEvent::CLICK_PLAY_LEVEL, Box(m_PlayBtn->gameObject()), {index});
}

} // namespace Nalvo2
