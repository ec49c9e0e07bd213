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

    EventTrigger() = default;
    // A template copy takes the entries' types; listeners added in code stay with the original.
    EventTrigger(const EventTrigger& other) : Component(other) {
        for (const auto& e : other.triggers) AddEntry(e->eventID);
    }

    // A new entry at the end of the list; it stays where it is while entries are added.
    Entry& AddEntry(EventTriggerType eventID) {
        triggers.push_back(std::make_unique<Entry>());
        triggers.back()->eventID = eventID;
        return *triggers.back();
    }

    // Each entry whose type matches hears the event, in list order.
    std::vector<std::unique_ptr<Entry>> triggers;

    void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<EventTrigger>(*this); }

private:
    void Fire(EventTriggerType type, PointerEventData& data) {
        // By index: entries added by a listener are heard from the next event on.
        size_t count = triggers.size();
        for (size_t i = 0; i < count && i < triggers.size(); ++i)
            if (triggers[i]->eventID == type) triggers[i]->callback.Invoke(data);
    }
};

} // namespace engine
