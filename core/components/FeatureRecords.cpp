#include "core/components/Components.h"

namespace Nalvo2 {

// The offline-flags record comes with the player records; the board geometry with the board.
void Components::CreateFeatureRecords() {
    OfflineData.reset();
    Board.reset();
}

} // namespace Nalvo2
