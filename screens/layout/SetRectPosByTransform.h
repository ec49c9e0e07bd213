#pragma once
// Lays an interface rect over a stretch of the world: centred on `target`, as tall as the
// distance from `botTarget` to `topTarget` less 4 units, each time it becomes active; then its
// top and bottom panels stretch out to the screen's edges. On screens no more than twice as
// tall as wide (in whole numbers), it sits 2.5 units higher.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "screens/layout/StretchSizeFitScreen.h"

namespace Nalvo2 {

class SetRectPosByTransform : public engine::Component {
public:
    static constexpr float SHORT_SCREEN_RAISE = 2.5f;
    static constexpr float HEIGHT_MARGIN = 4.0f;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> topTarget;
    engine::Ref<engine::Transform> botTarget;
    engine::Ref<StretchSizeFitScreen> topPanel;
    engine::Ref<StretchSizeFitScreen> botPanel;

    void OnEnable() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SetRectPosByTransform>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Place();

    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::Camera> m_Camera;
};

} // namespace Nalvo2
