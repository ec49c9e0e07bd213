/*
 * Keeps texture sizes at zero or above and ties a render texture's change of size to the release
 * of its pixels.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(width, 0)), height_(std::max(height, 0)) {}

Texture::~Texture() = default;

void Texture::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture("RenderTexture", width, height), depth_(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::Make(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
}

void RenderTexture::SetSize(int width, int height) {
    // An unchanged size returns early, so a created target stays created; otherwise Create must be
    // called again after the resize.
    if (width == this->width() && height == this->height()) return;
    Release();
    Resize(width, height);
}

} // namespace engine
