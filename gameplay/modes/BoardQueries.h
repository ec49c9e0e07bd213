#pragma once
// Questions about the board and the match that the Level controller and its helpers ask often.
#include "core/components/Components.h"
#include "core/components/PlayerStateRecords.h"
#include "core/components/SharedRecords.h"

namespace Nalvo2 {

// An obstacle in play: it has a retire record and is not retired.
inline bool IsLiveObstacle(int id) {
    const IsDisableComponent* d = Components::MapIsDisable->Find(id);
    return d && !d->Value;
}

inline bool IsPvpPlaying() { return Components::PvpComponent && Components::PvpComponent->isPlaying; }

} // namespace Nalvo2
