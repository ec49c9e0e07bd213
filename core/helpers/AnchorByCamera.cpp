/*
 * Works out once, at start, the x that sets the wall flush against the camera's view, so later
 * camera changes do not move it.
 */
#include "core/helpers/AnchorByCamera.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"

namespace Nalvo2 {

void AnchorByCamera::Start() {
    const engine::Camera* cam = m_Camera.Get();
    if (!cam) {
        engine::Debug::LogWarning("AnchorByCamera on '" + gameObject()->name() + "' has no camera");
        return;
    }
    const float o = cam->orthographicSize(), a = cam->aspect();
    const float camX = cam->transform()->position().x;
    // An anchor value that is neither side leaves the wall at x 0.
    float x = 0.0f;
    // With camX 0, o 5, a 0.5 and width 1, the view's edge is at 2.5 and the wall's centre at 3.
    if (m_Anchor == Anchor::Right) x = camX + o * a + m_Width * 0.5f;
    else if (m_Anchor == Anchor::Left) x = camX - o * a - m_Width * 0.5f;
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({x, p.y, p.z});
}

void AnchorByCamera::RemapReferences(const engine::CloneMap& map) { map.Remap(m_Camera); }

} // namespace Nalvo2
