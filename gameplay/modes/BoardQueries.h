#pragma once
// Questions about the board and the match that the Level controller and its helpers ask often.
#include "core/board/BoardComponent.h"
#include "core/components/Components.h"
#include "core/components/PlayerStateRecords.h"
#include "core/components/SharedRecords.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {

// An obstacle in play: it has a retire record and is not retired.
inline bool IsLiveObstacle(int id) {
    const IsDisableComponent* d = Components::MapIsDisable->Find(id);
    return d && !d->Value;
}

// The board a mode spawns its obstacles on; null, with a log line, when the scene has no board or
// no parent for the obstacles.
inline BoardComponent* BoardToSpawnOn() {
    BoardComponent* board = Components::Board.get();
    if (!board || !board->parentObs) {
        engine::Debug::LogError("No Parent object");
        return nullptr;
    }
    return board;
}

inline bool IsPvpPlaying() { return Components::PvpComponent && Components::PvpComponent->isPlaying; }

} // namespace Nalvo2
