#pragma once
// An interface picture: a sprite drawn over the rect simple, sliced, tiled, or filled (a bar or a
// clock-hand sweep showing `fillAmount` of it). Canvas units per sprite pixel come from the
// sprite's pixels per unit against the canvas's reference pixels per unit.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
// fillOrigin values, by method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's pixels at this canvas's scale.
    void SetNativeSize();
    // Simple (aspect kept when asked), sliced and tiled pieces over the rect, in its local units.
    std::vector<SpritePiece> Pieces() const;
    // The filled part as a polygon in rect-local units (empty for nothing); for the filled type.
    // Radial sweeps measure their angle across the rect's proportions, so 1/8 of a 360 fill
    // always ends in a corner.
    std::vector<Vector2> FillPolygon() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    Rect DrawRect() const;

    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
};

// A texture shown as is over the rect (the map preview's render texture, a video frame).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // Normalised part of the texture shown.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace engine
