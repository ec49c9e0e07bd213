#pragma once
// The popups of one interface layer, one over another. Opening puts a popup on top with a dimmer
// just under it; the dimmer catches every pointer event aimed below, so only the top popup can
// be worked. Closing takes a popup off; the dimmer moves under the one below, or hides when none
// is left. A popup grows in from `openFrom` of its size with a small overshoot while the dimmer
// fades in, on real time (popups open over a paused game).
//
// Popups are children of the stack's object. Opening one that is open brings it to the top.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class PopupStack : public Component {
public:
    float dimAlpha = 0.62f;
    Color dimColor{0.03f, 0.02f, 0.08f, 1.0f};
    float openTime = 0.24f;
    float openFrom = 0.86f;

    void Open(GameObject* popup);
    void Close(GameObject* popup);
    void CloseAll();
    GameObject* Top() const;
    bool IsOpen(const GameObject* popup) const;
    int Count() const { return static_cast<int>(open_.size()); }
    // The dimmer (made on first use): a full-size image, the first child while nothing is open.
    Image* dimmer();

    // The stack holding `popup` among its children, or null.
    static PopupStack* Of(const GameObject* popup);

    std::unique_ptr<Component> Clone() const override;

private:
    struct Entry {
        Ref<GameObject> popup;
        Vector3 restScale;
    };
    void Prune();
    void PlaceDimmer();

    std::vector<Entry> open_;
    Ref<Image> dimmer_;
};

} // namespace engine
