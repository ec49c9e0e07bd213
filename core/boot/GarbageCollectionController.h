#pragma once
// Marks the quiet moments of play (a new game, a turn's end, closing a panel) at which memory
// may be given back. Without a collector there is nothing to collect: it counts the moments so
// pools and caches can trim there later.
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"

namespace Nalvo2 {

class GarbageCollectionController final : public engine::Component, public IEventListener {
public:
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    int collectionRequests = 0;
};

} // namespace Nalvo2
