/*
 * Start records the content's local position and ResetPostion writes it back; without content both
 * do nothing.
 */
#include "screens/shell/MyScrollRect.h"

namespace Nalvo2 {

void MyScrollRect::Start() {
    if (engine::RectTransform* list = content()) m_StartPos = list->localPosition();
}

void MyScrollRect::ResetPostion() {
    if (engine::RectTransform* list = content()) list->SetLocalPosition(m_StartPos);
}

} // namespace Nalvo2
