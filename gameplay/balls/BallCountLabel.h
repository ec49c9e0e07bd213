#pragma once
// The ball-count label beside the launch point, and its count-up after the add-balls skill.
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/RoutineSlot.h"
#include "engine/ui/Text.h"
#include "gameplay/balls/BallData.h"

namespace Nalvo2 {

class BallCountLabel {
public:
    static constexpr float ADD_BALLS_COUNT_UP_SECONDS = 0.5f;

    // The count-up runs on `owner`; the label and the record are the owner's scene references,
    // read at each call.
    BallCountLabel(engine::Component& owner, BallData* const& ballData, const engine::Ref<engine::Text>& label)
        : m_BallData(ballData), m_Label(label), m_CountUp(owner) {}

    // The colour of the preview balls' suffix, as RRGGBBAA.
    void SetPreviewColor(std::string rgba) { m_ColorBallPreviewStr = std::move(rgba); }
    const std::string& PreviewColor() const { return m_ColorBallPreviewStr; }

    // The label for `count` balls, shown; hidden for 0 or less.
    void Show(int count);
    void Hide();

    // The label counts from `old` up to `current`, one number every ADD_BALLS_COUNT_UP_SECONDS ÷
    // (current − old) s of game time, while the count-up is allowed.
    void CountUp(int current, int old);
    void AllowCountUp(bool allowed) { m_IsEffectAddBallsRun = allowed; }
    // Ends a count-up still running (a new game must not go on counting the old one's balls).
    void StopCountUp() { m_CountUp.Stop(); }
    // The count shown before the last count-up.
    int CountBefore() const { return m_CurentBalls; }
    void SetCountBefore(int count) { m_CurentBalls = count; }

private:
    engine::Routine IE_EffectAddBalls(int current, int old);

    BallData* const& m_BallData;
    const engine::Ref<engine::Text>& m_Label;
    engine::RoutineSlot m_CountUp;
    std::string m_ColorBallPreviewStr;
    int m_CurentBalls = 0;
    bool m_IsEffectAddBallsRun = false;
};

} // namespace Nalvo2
