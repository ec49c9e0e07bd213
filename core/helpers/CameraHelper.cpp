/*
 * Keeps one shared snapshot of a camera's visible size. SetMainCam fills it and the MainCam
 * getters read it, so they return the old sizes until SetMainCam runs again, while GetCamHeight
 * and GetCamWidth measure the given camera at the moment of the call.
 */
#include "core/helpers/CameraHelper.h"

#include "engine/log/Debug.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {
namespace {

struct Cached {
    engine::Ref<engine::Camera> camera;
    float height = 0, halfHeight = 0, width = 0, halfWidth = 0;
};

Cached& Cache() {
    static Cached cache;
    return cache;
}

} // namespace

engine::Camera* CameraHelper::MainCam() { return Cache().camera.Get(); }
float CameraHelper::MainCamHeight() { return Cache().height; }
float CameraHelper::MainCamHalfHeight() { return Cache().halfHeight; }
float CameraHelper::MainCamWidth() { return Cache().width; }
float CameraHelper::MainCamHalfWidth() { return Cache().halfWidth; }

void CameraHelper::SetMainCam(engine::Camera* camera) {
    Cached& c = Cache();
    // Cleared before the null check, so a missing camera leaves none of the previous camera's
    // sizes behind.
    c = Cached{};
    if (!camera) {
        engine::Debug::LogWarning("CameraHelper: no main camera to cache");
        return;
    }
    c.camera = engine::Ref<engine::Camera>(camera);
    // orthographicSize is half the visible height: size 5 with aspect 0.5 gives height 10 and
    // width 5.
    c.halfHeight = camera->orthographicSize();
    c.height = c.halfHeight * 2.0f;
    c.halfWidth = camera->orthographicSize() * camera->aspect();
    c.width = c.halfWidth * 2.0f;
}

float CameraHelper::GetCamHeight(const engine::Camera* cam) { return cam ? 2.0f * cam->orthographicSize() : 0.0f; }

float CameraHelper::GetCamWidth(const engine::Camera* cam) {
    return cam ? 2.0f * cam->orthographicSize() * cam->aspect() : 0.0f;
}

} // namespace Nalvo2
