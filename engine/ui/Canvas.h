#pragma once
// The root of an interface tree. A screen-space canvas keeps its rect covering the screen
// (overlay: in screen pixels) or its camera's view (camera space: in front of the camera, so the
// canvas and the world line up); its scaler turns a reference resolution into the scale factor.
// Root canvases refresh their rect and run their layout groups after the frame's late updates.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }
    // World units in front of the camera for a camera-space canvas.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // A nested canvas sorts by its own order only when this is set.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera that maps this canvas to the screen: null for overlay (and camera space without one).
    Camera* eventCamera() const;
    // Pixels covered: the screen, or the camera's pixel rect.
    Vector2 pixelSize() const;
    // From the scaler on the root canvas's object, else 1.
    float scaleFactor() const;
    float referencePixelsPerUnit() const;
    RectTransform* rectTransform() const;

    // Places and sizes the root rect for the current screen; nothing for world-space canvases.
    void UpdateRect();
    // Every root canvas: rect, then layout groups, as at the end of a frame.
    static void ForceUpdateCanvases();
    // The nearest enabled canvas at or above `t`, or null.
    static Canvas* Of(const Transform* t);

    void OnEnable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }
    void RemapReferences(const CloneMap& map) override;

private:
    void Refresh();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// How a root canvas scales with the screen. With ScaleWithScreenSize the scale blends, on a log
// scale, between width / reference width (match 0) and height / reference height (match 1).
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f; // for ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    float ScaleFor(Vector2 pixels) const;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }
};

} // namespace engine
