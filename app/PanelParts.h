#pragma once
// The pieces the desktop's own panels over the game are made of: interface objects, rounded
// boxes 9-sliced from one recipe picture, labels filling their rect, and the colours of the look.
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app::panel {

const engine::Color PANEL = engine::Color::FromBytes(0xF4, 0xF1, 0xFB);
const engine::Color INK = engine::Color::FromBytes(0x2B, 0x22, 0x50);
const engine::Color MUTED = engine::Color::FromBytes(0x6E, 0x67, 0x8C);
const engine::Color PRIMARY = engine::Color::FromBytes(0x4C, 0xD9, 0x64);
const engine::Color SECONDARY = engine::Color::FromBytes(0x3D, 0x8B, 0xFD);
const engine::Color GOLD = engine::Color::FromBytes(0xFF, 0xCC, 0x33);
const engine::Color SOFT = engine::Color::FromBytes(0xDD, 0xD8, 0xEA);
// The reference screen the panels are laid out on; they scale with the window.
const engine::Vector2 REFERENCE{1080, 1920};

// An interface object under `parent` (none: a root).
engine::RectTransform* UiRect(const std::string& name, engine::Transform* parent);
// A screen-space canvas over the game at `sortingOrder`, scaled from the reference screen.
engine::RectTransform* OverlayCanvas(const std::string& name, int sortingOrder);
// Stretched over the whole of its parent, `inset` pixels in on every side.
void Fill(engine::RectTransform* rect, float inset = 0);
// A rounded box of that corner radius, 9-sliced so one picture serves every size.
engine::SpritePtr RoundedBox(const std::string& name, int radius);
engine::Image* Box(engine::RectTransform* rect, const engine::SpritePtr& sprite, engine::Color colour);
// A label filling its own rect under `parent`, centred.
engine::Text* Label(engine::RectTransform* parent, const std::string& text, int size, engine::FontStyle style,
                    engine::Color colour);

} // namespace app::panel
