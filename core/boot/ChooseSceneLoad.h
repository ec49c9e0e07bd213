#pragma once
// The boot scene's one behaviour: clears a services hub left from an earlier run, starts the
// Firebase set-up, waits one real second and loads the game scene.
#include "engine/object/Component.h"
#include "engine/object/Routine.h"

namespace Nalvo2 {

class ChooseSceneLoad final : public engine::Component {
public:
    static constexpr int GAME_SCENE_INDEX = 1;

    void Start() override;

private:
    engine::Routine Boot();
    engine::Routine LoadGameScene();
};

} // namespace Nalvo2
