#pragma once
// An orthographic camera: it sees `orthographicSize` world units above and below its position and
// that times its aspect to each side, and maps that box onto its pixel rect (a share of the screen,
// or of its render texture). Cameras draw in depth order, each only the layers of its mask.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

class Camera : public Component {
public:
    // The camera the game means by "main": the one set with SetMain while it is active and
    // enabled, else the first active, enabled camera tagged main, in creation order. May be null.
    static Camera* main();
    static void SetMain(Camera* camera);
    // Active, enabled cameras in draw order (depth, then creation).
    static std::vector<Camera*> allCameras();

    bool mainTag() const { return mainTag_; }
    void SetMainTag(bool tagged) { mainTag_ = tagged; }

    bool orthographic() const { return orthographic_; }
    // Only the orthographic projection is modelled; the flag is kept for what the game reads.
    void SetOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Width over height: the pixel rect's unless set, until ResetAspect.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectSet_ = false; }

    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const;
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    // Normalised share of the target, (0, 0, 1, 1) for all of it.
    Rect rect() const { return viewport_; }
    void SetRect(Rect viewport) { viewport_ = viewport; }
    // Draws into this texture instead of the screen when set.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    // Pixels of the target it covers, origin bottom left.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Screen points are pixels from the bottom-left corner; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport points run from (0, 0) bottom left to (1, 1) top right.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // The world rect it sees (for an unrotated camera).
    Rect WorldViewRect() const;

    // What a camera draws below a sorting layer and order (the board under the balls, say)
    // changes little from one frame to the next: the backend keeps it as one picture and draws
    // again only where something in it changed. Off by default: everything is drawn each frame.
    // Only a screen camera that clears to a solid colour keeps one.
    void SetCachedBelow(std::string sortingLayer, int sortingOrder);
    void ClearCachedBelow() { cached_ = false; }
    bool cachesBelow() const { return cached_; }
    const std::string& cachedBelowLayer() const { return cachedLayer_; }
    int cachedBelowOrder() const { return cachedOrder_; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

private:
    bool mainTag_ = false;
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    bool aspectSet_ = false;
    float aspect_ = 1.0f;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Rect viewport_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> targetTexture_;
    bool cached_ = false;
    std::string cachedLayer_ = "Default";
    int cachedOrder_ = 0;
};

} // namespace engine
