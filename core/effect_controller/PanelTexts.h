#pragma once
// The reward panels keep each count text as the second child of one of their rows.
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

// The text on the second child of the panel's child `row`; none (logged) when the row lacks it.
engine::Text* PanelText(const engine::Transform* panel, int row);

} // namespace Nalvo2
