#pragma once
// Pictures the backend owns pixels for: a named size here. Shared by the renderers and images
// that show them, so they are handed out as shared pointers.
#include <memory>
#include <string>

#include "engine/object/Object.h"

namespace engine {

class Texture : public Object {
public:
    Texture(std::string name, int width, int height);
    ~Texture() override;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    void Resize(int width, int height);

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
};

// What a camera can draw into instead of the screen; the map preview shows one in a raw image.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    static std::shared_ptr<RenderTexture> Make(int width, int height, int depthBits = 24);

    int depth() const { return depth_; }
    // The backend allocates on Create and frees on Release; a camera target is created on first use.
    void Create() { created_ = true; }
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }
    // A size change releases the old pixels.
    void SetSize(int width, int height);

private:
    int depth_;
    bool created_ = false;
};

} // namespace engine
