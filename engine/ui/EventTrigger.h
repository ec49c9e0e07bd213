#pragma once
// Calls listeners registered per pointer event on its object: a press and a release, with the
// event's data. Controls that only need to know when they are held (a slider the game reads
// while it is pressed) hang their handlers here.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType { PointerDown = 2, PointerUp = 3 };

class EventTrigger : public Component, public IPointerDownTarget, public IPointerUpTarget {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        UiEvent<PointerEventData&> callback;
    };

    // Each entry whose type matches hears the event, in list order.
    std::vector<Entry> triggers;

    void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }

    // The entries' types are settings; listeners added in code are not copied.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EventTrigger>(*this); }

private:
    void Fire(EventTriggerType type, PointerEventData& data) {
        for (const Entry& e : std::vector<Entry>(triggers))
            if (e.eventID == type) e.callback.Invoke(data);
    }
};

} // namespace engine
