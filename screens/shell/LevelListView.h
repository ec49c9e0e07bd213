#pragma once
// Keeps the menu's level list in step with the catalogue: as many cells as levels once the
// player's progress is loaded, and the shown cells filled again whenever the menu comes back
// (stars won in the game just played).
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/VirtualList.h"

namespace Nalvo2 {

class ListLevelsData;

class LevelListView : public engine::Component {
public:
    engine::Ref<engine::VirtualList> m_List;
    ListLevelsData* m_Levels = nullptr;

    void OnEnable() override;
    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelListView>(*this); }
};

} // namespace Nalvo2
