#pragma once
// The game's main camera and its visible size in world units, cached together when the scene
// starts (and when the screen controller changes the camera's aspect).
#include "engine/render/Camera.h"

namespace Nalvo2 {

class CameraHelper {
public:
    static engine::Camera* MainCam();
    static float MainCamHeight();
    static float MainCamHalfHeight();
    static float MainCamWidth();
    static float MainCamHalfWidth();

    // Caches the camera and its sizes; without a camera everything reads none and 0.
    static void SetMainCam(engine::Camera* camera);
    static float GetCamHeight(const engine::Camera* cam);
    static float GetCamWidth(const engine::Camera* cam);
};

} // namespace Nalvo2
