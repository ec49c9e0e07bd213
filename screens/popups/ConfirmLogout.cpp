/*
 * Both setters go through one helper that empties the button before adding, so repeated calls
 * never stack several actions on one press.
 */
#include "screens/popups/ConfirmLogout.h"

namespace Nalvo2 {
namespace {

void Replace(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // An empty action leaves the button with no listener.
    if (action) button->onClick.AddListener(std::move(action));
}

} // namespace

void ConfirmLogout::SetYesBtnAction(std::function<void()> action) { Replace(m_YesBtn, std::move(action)); }
void ConfirmLogout::SetNoBtnAction(std::function<void()> action) { Replace(m_NoBtn, std::move(action)); }

} // namespace Nalvo2
