/*
 * Turns uneven frame times into callbacks of one fixed step. The constructors all end in the first
 * one, which checks its arguments and stores them. Each Update subtracts the frame's time from a
 * running balance, then calls back and adds a step until the balance is no longer negative.
 */
#include "core/events/CustomFixedUpdate.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/Time.h"

namespace Nalvo2 {

CustomFixedUpdate::CustomFixedUpdate(float aTimeStep, OnFixedUpdateCallback aCallback, float aMaxAllowedTimestep) {
    if (!aCallback) throw std::invalid_argument("CustomFixedUpdate needs a valid callback");
    // Tested here because SetDeltaTime would quietly raise a zero or negative step to its minimum.
    if (aTimeStep <= 0.0f) throw std::invalid_argument("TimeStep needs to be greater than 0");
    SetDeltaTime(aTimeStep);
    m_MaxAllowedTimeStep = aMaxAllowedTimestep;
    m_Callback = std::move(aCallback);
}

CustomFixedUpdate::CustomFixedUpdate(float aTimeStep, OnFixedUpdateCallback aCallback)
    : CustomFixedUpdate(aTimeStep, std::move(aCallback), 0.0f) {}

CustomFixedUpdate::CustomFixedUpdate(OnFixedUpdateCallback aCallback)
    : CustomFixedUpdate(0.01f, std::move(aCallback), 0.0f) {}

CustomFixedUpdate::CustomFixedUpdate(OnFixedUpdateCallback aCallback, float aFPS, float aMaxAllowedTimestep)
    : CustomFixedUpdate(1.0f / aFPS, std::move(aCallback), aMaxAllowedTimestep) {}

CustomFixedUpdate::CustomFixedUpdate(OnFixedUpdateCallback aCallback, float aFPS)
    : CustomFixedUpdate(1.0f / aFPS, std::move(aCallback), 0.0f) {}

void CustomFixedUpdate::SetDeltaTime(float value) { m_FixedTimeStep = std::max(value, 0.000001f); }

void CustomFixedUpdate::Update() { Update(engine::Time::deltaTime()); }

void CustomFixedUpdate::Update(float aDeltaTime) {
    // Negative means time owed, positive means the steps have run ahead. With a step of 0.01 and a
    // balance of 0, a frame of 0.025 gives -0.025, so three steps run and about 0.005 is left to
    // set against the next frame.
    m_Timer = std::max(m_Timer - aDeltaTime, -MAX_OWED_SECONDS);
    if (m_MaxAllowedTimeStep > 0.0f) {
        float t0 = engine::Time::realtimeSinceStartup();
        if (m_Timer < 0.0f) {
            float deadline = t0 + m_MaxAllowedTimeStep;
            do {
                // The clock is read before each step, so a slow callback can overrun the deadline
                // by its own length. What is still owed stays in the balance for the next Update.
                if (engine::Time::realtimeSinceStartup() >= deadline) break;
                m_Callback(m_FixedTimeStep);
                m_Timer += m_FixedTimeStep;
            } while (m_Timer < 0.0f);
        }
        return;
    }
    while (m_Timer < 0.0f) {
        m_Callback(m_FixedTimeStep);
        m_Timer += m_FixedTimeStep;
    }
}

} // namespace Nalvo2
