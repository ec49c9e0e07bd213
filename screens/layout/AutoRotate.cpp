#include "screens/layout/AutoRotate.h"

#include "engine/object/Transform.h"

namespace Nalvo2 {

void AutoRotate::OnEnable() {
    if (m_RotateCorou) StopRoutine(m_RotateCorou);
    m_RotateCorou = StartRoutine(Spin());
}

void AutoRotate::OnDisable() {
    if (m_RotateCorou) StopRoutine(m_RotateCorou);
    m_RotateCorou = 0;
}

engine::Routine AutoRotate::Spin() {
    Direction = {0, 0, -1};
    while (true) {
        co_await engine::WaitForSecondsRealtime(STEP);
        // Turns about the object's own z: a 2D object has no other axis to turn about.
        transform()->SetLocalEulerZ(transform()->localEulerZ() + Direction.z * Speed * STEP);
    }
}

} // namespace Nalvo2
