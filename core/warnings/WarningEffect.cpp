/*
 * Lights a row of triangles one by one while the background grows opaque, then dims them in the
 * same order while it clears. Init must come before StartEffect, since it finds the images and
 * stores the colours and pace that Wave uses. StartEffect and StopEffect switch the object on and
 * off and hold the handle of the single running wave.
 */
#include "core/warnings/WarningEffect.h"

#include "engine/object/GameObject.h"

namespace Nalvo2 {

void WarningEffect::Init(const WarningConfig& config) {
    if (m_IsInit) return;
    m_IsInit = true;
    m_TimeWave = config.TimeWave;
    m_ColorTriangle = config.WarningColor;
    m_BGColor = config.BGColor;
    engine::Transform* triangles = transform()->GetChild(0);
    engine::Transform* background = transform()->GetChild(1);
    m_WarningTriangles = triangles ? triangles->gameObject() : nullptr;
    m_WaningBG = background ? background->gameObject() : nullptr;
    m_BgImg = background ? background->gameObject()->GetComponent<engine::Image>() : nullptr;
    m_TrianglesImg.clear();
    if (!triangles) return;
    for (int i = 0; i < triangles->childCount(); ++i) {
        auto* image = triangles->GetChild(i)->gameObject()->GetComponent<engine::Image>();
        // Children without an image keep an empty slot, so they still count as a step of the wave.
        m_TrianglesImg.emplace_back(image);
        if (image) image->SetColor(m_ColorTriangle);
    }
}

void WarningEffect::StartEffect() {
    // A second wave would move the same background alpha, so a start while one runs is ignored.
    if (m_IsShowingEffect) return;
    m_IsShowingEffect = true;
    gameObject()->SetActive(true);
    m_EffectCorou = StartRoutine(Wave());
}

void WarningEffect::StopEffect() {
    if (m_EffectCorou) StopRoutine(m_EffectCorou);
    // With the handle back at 0, a repeated stop, or one before any start, only hides the object.
    m_EffectCorou = 0;
    gameObject()->SetActive(false);
    m_IsShowingEffect = false;
}

engine::Routine WarningEffect::Wave() {
    // This is 0 for an empty row, but the divisions by it sit inside loops that an empty row never
    // enters.
    const float n = static_cast<float>(m_TrianglesImg.size());
    const engine::Color dim = m_ColorTriangle.WithAlpha(50.0f / 255.0f);
    auto setBackground = [this] {
        if (m_BgImg) m_BgImg->SetColor(m_BGColor.WithAlpha(m_BgAlpha));
    };
    // A wave stopped half-lit starts again from a clear background, not from where it stopped.
    m_BgAlpha = 0.0f;
    for (;;) {
        for (auto& triangle : m_TrianglesImg) {
            // On the first pass Init has already given the triangles this colour, so only the
            // background changes.
            if (triangle) triangle->SetColor(m_ColorTriangle);
            // Five triangles add 0.2 each and reach full alpha with the last one; the dimming loop
            // takes the same shares away again. At 0.1 s a wave the whole cycle is 5 + 1 + 5
            // waits, about 1.1 s.
            m_BgAlpha += 1.0f / n;
            setBackground();
            co_await engine::WaitForSeconds(m_TimeWave);
        }
        // Holds the fully lit row for one extra wave before the dimming begins.
        co_await engine::WaitForSeconds(m_TimeWave);
        for (auto& triangle : m_TrianglesImg) {
            if (triangle) triangle->SetColor(dim);
            m_BgAlpha -= 1.0f / n;
            setBackground();
            co_await engine::WaitForSeconds(m_TimeWave);
        }
        // A row without triangles would spin in one frame; wait a wave instead.
        if (m_TrianglesImg.empty()) co_await engine::WaitForSeconds(m_TimeWave);
    }
}

} // namespace Nalvo2
