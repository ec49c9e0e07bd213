#pragma once
// Puts a wall just outside the camera's view, touching its left or right edge, when it starts.
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace Nalvo2 {

class AnchorByCamera : public engine::Component {
public:
    enum class Anchor { Left = 0, Right = 1 };

    engine::Ref<engine::Camera> m_Camera;
    float m_Width = 0.0f; // world units
    Anchor m_Anchor = Anchor::Left;

    void Start() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AnchorByCamera>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Nalvo2
