#include "core/components/Components.h"

#include "core/board/BoardComponent.h"
#include "services/records/OfflineDataComponent.h"

namespace Nalvo2 {

// The records whose types live with the player data and the board.
void Components::CreateFeatureRecords() {
    OfflineData = std::make_shared<OfflineDataComponent>();
    // Made with its inline constructor: the board's operations need the store, so its library
    // links this one and not the other way round.
    Board = std::make_shared<BoardComponent>();
}

} // namespace Nalvo2
