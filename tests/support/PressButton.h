#pragma once
// A press of an interface button as a player gives it: pointer down and up at the middle of its
// rect on screen, each read at the start of the next frame `step` runs.
#include <functional>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace glimmer_test {

inline engine::Vector2 ScreenMiddle(engine::GameObject* object) {
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

inline void PressButton(engine::GameObject* button, const std::function<void()>& step) {
    const engine::Vector2 at = ScreenMiddle(button);
    for (engine::PointerKind kind : {engine::PointerKind::Down, engine::PointerKind::Up}) {
        engine::PointerEvent e;
        e.kind = kind;
        e.position = at;
        engine::Input::Queue(e);
        step();
    }
}

} // namespace glimmer_test
