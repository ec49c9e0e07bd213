#pragma once
// A list of listeners an interface control calls (a click, a new value). Listeners added in code
// are not part of a control's settings: a copied control starts with none.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // In the order added; listeners added or removed meanwhile take effect from the next call.
    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (e.run) e.run(args...);
    }

private:
    struct Entry {
        int id;
        Listener run;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

} // namespace engine
