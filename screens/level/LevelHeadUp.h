#pragma once
// The Level game's head-up panel: the level number, the score, a score bar with three stars and
// the rows still above the view. The bar's fill follows the score over a second; a star lights
// when the fill passes its score (not when the score reaches it), and an undo drops the bar back
// to the last turn's score at once, putting out and re-arming the stars above it.
#include <array>
#include <vector>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class GameProgressData;
class ListLevelsData;
struct LevelData;

class LevelHeadUp : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    static constexpr int STARS_CHILD = 6; // the stars are the children of the panel's seventh child
    static constexpr int HIDDEN_ROWS = 13; // rows of a board the view shows
    static constexpr float EFFECT_TIME = 1.0f; // seconds the fill takes to reach a new score
    static constexpr int FALLBACK_MAX = 5000, FALLBACK_STAR2 = 1700;

    // The star scores of a level: 0, its second and third star scores; a level without a positive
    // third star score uses 1700 and 5000, so the bar's maximum is never 0.
    static std::array<int, 3> StarScores(const LevelData* level);
    static int RowsLeft(int topRow) { return topRow > HIDDEN_ROWS ? topRow - HIDDEN_ROWS : 0; }
    // Stars whose score is reached (thresholds ascending, the first at 0: at least 1).
    static int StarsReached(int score, const std::array<int, 3>& thresholds);

    engine::Ref<engine::Image> m_ProgressBar;
    engine::Ref<engine::Text> m_ScoreTxt, m_LineDownTxt, m_IngameIndex;
    std::vector<engine::Ref<engine::GameObject>> m_StarImgs; // the lit look of each star slot
    engine::Ref<engine::RectTransform> m_MiddleStar;
    float m_ProgressBarSize = 0.0f;
    GameProgressData* m_GameProgress = nullptr;
    ListLevelsData* m_Levels = nullptr;

    void BehaviourStart(EventController*) override {}
    void BehaviourUpdate() override;
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    const std::array<int, 3>& Thresholds() const { return m_StarScores; }
    int MaxScore() const { return m_StarScores[2]; }
    float ShownScore() const { return m_Shown; }
    float Fill() const;
    int StarsLit() const;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelHeadUp>(*this); }

private:
    void StartStage();
    void SetScore(int score);
    void Undo(int score);
    void ShowStarByScore(int score);
    void ShowBar();

    std::array<int, 3> m_StarScores{0, FALLBACK_STAR2, FALLBACK_MAX};
    std::array<bool, 3> m_Armed{}; // a bar callback waits at that star's score
    std::array<bool, 3> m_Lit{};
    float m_Shown = 0.0f;  // the score the fill shows now
    int m_Target = 0;      // the score the fill heads for
    float m_Speed = 0.0f;  // points per second towards the target
    int m_Seen = -1;       // the running score last read
};

} // namespace Nalvo2
