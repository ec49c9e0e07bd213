#pragma once
// Fixed-step accumulator: whole steps of a set length for the time that passed, owed time
// carried over, with an optional real-time cap per Update. Runs in 32-bit float on purpose:
// from a zero balance a 0.5 s frame gives exactly 30 steps of 1/60 s.
#include <functional>

namespace Nalvo2 {

class CustomFixedUpdate {
public:
    using OnFixedUpdateCallback = std::function<void(float aDeltaTime)>;
    // At most this much owed time is run in one Update; the rest is dropped. A stalled frame of
    // hours would otherwise take hours of steps, and at that size a float balance no longer
    // changes by one step, so the loop would never end.
    static constexpr float MAX_OWED_SECONDS = 1.0f;

    // Throws std::invalid_argument for a missing callback (checked first) or a step <= 0.
    CustomFixedUpdate(float aTimeStep, OnFixedUpdateCallback aCallback, float aMaxAllowedTimestep);
    CustomFixedUpdate(float aTimeStep, OnFixedUpdateCallback aCallback);
    explicit CustomFixedUpdate(OnFixedUpdateCallback aCallback);
    CustomFixedUpdate(OnFixedUpdateCallback aCallback, float aFPS, float aMaxAllowedTimestep);
    CustomFixedUpdate(OnFixedUpdateCallback aCallback, float aFPS);

    float MaxAllowedTimeStep() const { return m_MaxAllowedTimeStep; }
    void SetMaxAllowedTimeStep(float value) { m_MaxAllowedTimeStep = value; }
    float deltaTime() const { return m_FixedTimeStep; }
    void SetDeltaTime(float value);
    float updateRate() const { return 1.0f / m_FixedTimeStep; }
    void SetUpdateRate(float value) { SetDeltaTime(1.0f / value); }
    float timer() const { return m_Timer; }

    // One frame with the engine's scaled frame delta.
    void Update();
    void Update(float aDeltaTime);

private:
    float m_FixedTimeStep = 0.01f;
    float m_Timer = 0.0f;
    OnFixedUpdateCallback m_Callback;
    float m_MaxAllowedTimeStep = 0.0f;
};

} // namespace Nalvo2
