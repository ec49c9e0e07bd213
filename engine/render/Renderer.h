#pragma once
// Base of everything a camera draws in the world: its sorting (layer by name, then order) and its
// world box. Cameras pick renderers by their object's layer.
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace engine {

// Named sorting layers, drawn in the order given; "Default" is always there.
class SortingLayers {
public:
    // Replaces the list; "Default" is put first when missing.
    static void Set(std::vector<std::string> namesInDrawOrder);
    static const std::vector<std::string>& Names();
    // Position in the draw order; an unknown name sorts as "Default".
    static int ValueOf(const std::string& name);
    static void Reset();
    // Changes whenever the list does, so a position found once can be kept until then.
    static unsigned Generation();
};

class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        layerGeneration_ = 0;
    }
    // Looked up once per name and list of layers: it is read for every renderer every frame.
    int sortingLayerValue() const {
        if (layerGeneration_ != SortingLayers::Generation()) {
            layerValue_ = SortingLayers::ValueOf(sortingLayerName_);
            layerGeneration_ = SortingLayers::Generation();
        }
        return layerValue_;
    }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World-space box of what is drawn; zero-sized at the object's position when nothing is.
    virtual Bounds bounds() const = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;
    // The local rect mapped through the transform, as the box around its four corners.
    Bounds WorldBoundsOf(Rect local, float z = 0.0f) const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    mutable int layerValue_ = 0;
    mutable unsigned layerGeneration_ = 0; // 0: not looked up
};

} // namespace engine
