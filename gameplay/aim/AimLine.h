#pragma once
// The aim line: a row of dots from the launch point along the aim, each one dot spacing further
// than the one before and bouncing as a ball does, up to the mode's reflection limit and a few
// dots after it. The golden aim bounces off obstacles too, with big golden dots at reflections.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "gameplay/aim/AimLineCaster.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallInfo.h"
#include "gameplay/balls/BallLinePreviewData.h"
#include "gameplay/balls/StoreBallBoard.h"

namespace Nalvo2 {

class AimLine {
public:
    // A golden-aim dot whose bounce lies closer than this share of the spacing hides the one before.
    static constexpr float GOLDEN_HIDE_SHARE = 0.4f;

    // The aim controller's scene references, read at each call.
    struct Source {
        BallData* const& ballData;
        BallLinePreviewData* const& lineData;
        BallsTemplateData* const& templates;
        const engine::Ref<engine::Transform>& parent;
    };

    explicit AimLine(Source source) : m_Source(source), m_Caster(m_Board) {}

    // The dot template's scene object with its pool set up; none (with a warning when the record
    // has no template) when no dots can be made.
    engine::GameObject* DotTemplate() const;
    // The mode's number of dots, copies of `dotTemplate` at `start`.
    void CreateDots(engine::GameObject* dotTemplate, engine::Vector3 start);
    // Every dot but the first shown or hidden, in the current skin's sprite.
    void SetActiveAll(bool value);
    // The dots taken as hidden, whatever they show.
    void ForgetShown() { m_IsShowAllBalls = false; }
    // The line for direction `dir` from `start`.
    void Show(engine::Vector3 start, engine::Vector3 dir);

    const std::vector<int>& Ids() const { return m_ListObjID; }

private:
    float TrueRadius() const { return m_Source.ballData ? m_Source.ballData->GetRadius() : 0.0f; }

    Source m_Source;
    std::vector<int> m_ListObjID;
    StoreBallBoard m_Board;
    AimLineCaster m_Caster;
    bool m_IsShowAllBalls = false;
};

} // namespace Nalvo2
