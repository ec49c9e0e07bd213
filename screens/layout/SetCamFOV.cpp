/*
 * Converts a horizontal view angle into a vertical one for the camera's aspect, once in Awake;
 * later changes of aspect are not followed.
 */
#include "screens/layout/SetCamFOV.h"

#include <cmath>

#include "engine/object/GameObject.h"

namespace Nalvo2 {

float SetCamFOV::VerticalFov(float horizontalDegrees, float aspect) {
    constexpr double PI = 3.14159265358979323846;
    if (!(aspect > 0.0f)) return horizontalDegrees;
    // PI / 360 halves the angle and turns it into radians in one step.
    const double half = std::tan(static_cast<double>(horizontalDegrees) * PI / 360.0);
    return static_cast<float>(2.0 * std::atan(half / aspect) * 180.0 / PI);
}

void SetCamFOV::Awake() {
    if (!cam) cam = engine::Ref<engine::Camera>(gameObject()->GetComponent<engine::Camera>());
    if (cam) cam->SetFieldOfView(VerticalFov(targetFOV, cam->aspect()));
}

} // namespace Nalvo2
