#include "core/components/Components.h"
#include "services/records/OfflineDataComponent.h"

namespace Nalvo2 {

// The records whose types live with the player data and the board.
void Components::CreateFeatureRecords() {
    OfflineData = std::make_shared<OfflineDataComponent>();
    Board.reset();
}

} // namespace Nalvo2
