/*
 * Serves the launch queue from the back of its vector: Pop moves the queue's share of the ball to
 * the caller, while SetActiveLast leaves it queued.
 */
#include "core/components/BallComponents.h"

#include "engine/log/Debug.h"

namespace Nalvo2 {

std::shared_ptr<BallComponent> BallPoolComponent::Pop() {
    if (m_ListFree.empty()) {
        engine::Debug::LogError("Pop null ball");
        return nullptr;
    }
    auto ball = std::move(m_ListFree.back());
    m_ListFree.pop_back();
    return ball;
}

void BallPoolComponent::SetActiveLast(bool value) {
    if (m_ListFree.empty() || !m_ListFree.back()) return;
    if (auto* obj = m_ListFree.back()->obj.Get()) obj->SetActive(value);
}

} // namespace Nalvo2
