#pragma once
// The interface warning: a row of triangles over a tinted background, lit one by one and dimmed
// again in a wave while it runs.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/ui/Image.h"

namespace Nalvo2 {

struct WarningConfig {
    engine::Color WarningColor = engine::Color::yellow();
    engine::Color BGColor = engine::Color::red();
    float TimeWave = 0.1f;
};

class WarningEffect final : public engine::Component {
public:
    // Once; later calls do nothing. Child 0 holds the triangles, child 1 is the background.
    void Init(const WarningConfig& config);
    void StartEffect();
    void StopEffect();
    bool isShowingEffect() const { return m_IsShowingEffect; }
    float backgroundAlpha() const { return m_BgAlpha; }

    engine::Ref<engine::GameObject> m_WarningTriangles;
    engine::Ref<engine::GameObject> m_WaningBG;
    std::vector<engine::Ref<engine::Image>> m_TrianglesImg;
    engine::Ref<engine::Image> m_BgImg;

private:
    engine::Routine Wave();

    int m_EffectCorou = 0;
    bool m_IsInit = false;
    float m_TimeWave = 0.1f;
    engine::Color m_ColorTriangle;
    engine::Color m_BGColor;
    bool m_IsShowingEffect = false;
    float m_BgAlpha = 0.0f;
};

} // namespace Nalvo2
