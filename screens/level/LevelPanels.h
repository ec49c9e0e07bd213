#pragma once
// The Level loop's popups over the game, built from their layouts into the shell's popup stack:
// the continue offer and the clear and fail panels, the head-up panel of a Level game, with the controllers that open them placed
// under the scene root; and the menu's play button, which plays the best level reached.
#include <vector>

#include "engine/object/GameObject.h"
#include "gameplay/modes/ContinueConfig.h"

namespace Nalvo2 {

class ContinuePopup;
class GameProgressData;
class LevelResults;
class ListLevelsData;
class UserData;

struct LevelPanelRecords {
    UserData* userData = nullptr;
    GameProgressData* progress = nullptr;
    ListLevelsData* levels = nullptr;
    // The continue configurations: the first is the ruby-only one (type 0), the second, when
    // there is one, the video-first one (type 1).
    const std::vector<ContinueConfig>* continueConfigs = nullptr;
    engine::Transform* menu = nullptr; // the menu screen, whose Level tab holds the play button
    engine::Transform* ingame = nullptr; // the in-game screen, whose head-up panels are under "HeadUp"
};

struct LevelPanelParts {
    ContinuePopup* continuePopup = nullptr;
    LevelResults* results = nullptr;
    class LevelPlayButton* playButton = nullptr;
    class LevelScoreKeeper* scoreKeeper = nullptr;
    class LevelHeadUp* headUp = nullptr;
};

class LevelPanels {
public:
    static constexpr const char* CONTINUE = "Templates/Screens/Popups/Continue";
    static constexpr const char* CLEAR = "Templates/Screens/Popups/LevelClear";
    static constexpr const char* FAIL = "Templates/Screens/Popups/LevelFail";
    static constexpr const char* PLAY = "Swipe/Strip/Levels/Play";
    static constexpr const char* HEAD_UP = "HeadUp/Level";

    static LevelPanelParts Build(engine::Transform* root, engine::Transform* popupStack, const LevelPanelRecords& records);
};

} // namespace Nalvo2
