#include "core/sound/SoundSystem.h"

#include "core/components/Components.h"

namespace Nalvo2 {

void SoundSystem::PlayAudioBallHit(int objID) {
    if (Components::MapSound && Components::MapSound->IsContain(objID)) PlayBrickHit();
}

} // namespace Nalvo2
