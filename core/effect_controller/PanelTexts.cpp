/*
 * Finds a row's count text purely by child position, so reordering a panel's children changes
 * which text callers get.
 */
#include "core/effect_controller/PanelTexts.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

namespace Nalvo2 {

engine::Text* PanelText(const engine::Transform* panel, int row) {
    engine::Text* text = nullptr;
    if (row < panel->childCount()) {
        const engine::Transform* r = panel->GetChild(row);
        // Index 1 needs at least two children; a row with fewer falls through to the warning and
        // returns null.
        if (r->childCount() > 1) text = r->GetChild(1)->gameObject()->GetComponent<engine::Text>();
    }
    if (!text)
        engine::Debug::LogWarning("'" + panel->gameObject()->name() + "': row " + std::to_string(row) +
                                  " has no count text");
    return text;
}

} // namespace Nalvo2
