/*
 * Polls the running score in BehaviourUpdate and moves a shown value towards it, which drives both
 * the bar and the stars. StartStage sets the thresholds that the rest relies on. A rising score
 * lights a star only when the shown value reaches its threshold, whereas an undo sets the value
 * and the stars at once. Events and updates are ignored outside Level mode.
 */
#include "screens/level/LevelHeadUp.h"

#include <algorithm>
#include <string>

#include "core/components/Components.h"
#include "engine/object/Time.h"
#include "gameplay/levels/LevelData.h"
#include "gameplay/levels/ListLevelsData.h"
#include "services/records/GameProgressData.h"

namespace Nalvo2 {

// A missing level or a top score below 1 takes the fallback thresholds, so a level's own maximum
// is at least 1 when it is divided by.
std::array<int, 3> LevelHeadUp::StarScores(const LevelData* level) {
    if (!level || level->Star3Score < 1) return {0, FALLBACK_STAR2, FALLBACK_MAX};
    return {0, level->Star2Score, level->Star3Score};
}

// With thresholds 0, 500 and 1000, a score of 600 reaches 2 stars. Even a negative score counts as
// 1.
int LevelHeadUp::StarsReached(int score, const std::array<int, 3>& thresholds) {
    const int reached = static_cast<int>(std::count_if(thresholds.begin(), thresholds.end(), [score](int t) { return t <= score; }));
    return std::max(reached, 1);
}

float LevelHeadUp::Fill() const { return std::clamp(m_Shown / static_cast<float>(MaxScore()), 0.0f, 1.0f); }

int LevelHeadUp::StarsLit() const { return static_cast<int>(std::count(m_Lit.begin(), m_Lit.end(), true)); }

void LevelHeadUp::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    if (Components::GameMode != Mode::Level) return;
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
    case GameEvent::CLICK_NEXT_LEVEL: StartStage(); break;
    case GameEvent::SKILL_UNDO_SHOT:
        if (m_GameProgress) Undo(m_GameProgress->LastScore);
        break;
    case GameEvent::UPDATE_LINEDOWN:
        // An event without parameters, or whose first one is not an int, leaves the text alone.
        if (const int* top = param.empty() ? nullptr : param[0].TryGet<int>(); top && m_LineDownTxt)
            m_LineDownTxt->SetText(std::to_string(RowsLeft(*top)));
        break;
    case GameEvent::START_AFTER_PREVIEW: ShowStarByScore(0); break;
    default: break;
    }
}

void LevelHeadUp::StartStage() {
    const auto level = m_Levels ? m_Levels->GetCurrent() : nullptr;
    m_StarScores = StarScores(level.get());
    // Keeps the middle star on the bar even if its score exceeds the maximum. At 750 of 1000 its x
    // is (0.75 - 0.5) of the bar's size, a quarter of the bar right of centre.
    m_StarScores[1] = std::clamp(m_StarScores[1], 0, m_StarScores[2]);
    // The middle star sits along the bar at its share of the maximum; the others at its ends.
    if (engine::RectTransform* middle = m_MiddleStar.Get())
        middle->SetAnchoredPosition({(static_cast<float>(m_StarScores[1]) / m_StarScores[2] - 0.5f) * m_ProgressBarSize,
                                     middle->anchoredPosition().y});
    // The first star needs no arming: its threshold is 0, so it is lit directly. The other two
    // wait for the fill.
    m_Armed = {false, true, true};
    m_Lit = {};
    m_Shown = 0.0f;
    m_Target = 0;
    m_Speed = 0.0f;
    m_Seen = 0;
    if (m_ScoreTxt) m_ScoreTxt->SetText("0");
    if (m_IngameIndex && m_Levels) m_IngameIndex->SetText("Level " + std::to_string(m_Levels->currentIndex + 1));
    if (m_LineDownTxt) m_LineDownTxt->SetText("0");
    // No preview opens before a game here, so the first star, worth a score of 0, lights at once.
    ShowStarByScore(0);
}

// The board's running score: the fill heads for it over the effect time; a lower score (an
// undo) is taken at once.
void LevelHeadUp::SetScore(int score) {
    if (m_ScoreTxt) m_ScoreTxt->SetText(std::to_string(score));
    // Compared with the shown value, not the target: a reduced score that the fill has not yet
    // passed simply becomes a nearer target.
    if (score < m_Shown) {
        Undo(score);
        return;
    }
    m_Target = score;
    // Going from 100 to 400 gives 300 / EFFECT_TIME per second. A new score in mid-fill restarts
    // the effect time from the value shown.
    m_Speed = (m_Target - m_Shown) / EFFECT_TIME;
}

void LevelHeadUp::Undo(int score) {
    // Marks the score as handled, so the next update does not take it for a new one when NewScore
    // holds the same value.
    m_Seen = score;
    m_Target = score;
    m_Shown = static_cast<float>(score);
    m_Speed = 0.0f;
    if (m_ScoreTxt) m_ScoreTxt->SetText(std::to_string(score));
    // Stars above the restored score are armed again, so that they can light a second time.
    // Undoing from 1000 to 600 with thresholds 0, 500 and 1000 rearms only the last.
    for (size_t i = 1; i < m_StarScores.size(); ++i)
        if (m_StarScores[i] > score) m_Armed[i] = true;
    ShowStarByScore(score);
    ShowBar();
}

void LevelHeadUp::ShowStarByScore(int score) {
    for (size_t i = 0; i < m_StarScores.size(); ++i) {
        const bool lit = m_StarScores[i] <= score;
        // Objects are switched only when a star's state changes, so repeated calls with the same
        // score do nothing.
        if (lit && !m_Lit[i] && i < m_StarImgs.size() && m_StarImgs[i]) m_StarImgs[i]->SetActive(true);
        if (!lit && m_Lit[i] && i < m_StarImgs.size() && m_StarImgs[i]) m_StarImgs[i]->SetActive(false);
        m_Lit[i] = lit;
    }
}

void LevelHeadUp::ShowBar() {
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(Fill());
}

void LevelHeadUp::BehaviourUpdate() {
    if (Components::GameMode != Mode::Level || !m_GameProgress) return;
    if (m_GameProgress->NewScore != m_Seen) {
        m_Seen = m_GameProgress->NewScore;
        SetScore(m_Seen);
    }
    if (m_Shown < m_Target) {
        // The cap stops a long frame from carrying the fill past the target.
        m_Shown = std::min(m_Shown + m_Speed * engine::Time::deltaTime(), static_cast<float>(m_Target));
        // A star's callback runs once the fill has passed its score.
        for (size_t i = 1; i < m_StarScores.size(); ++i)
            if (m_Armed[i] && m_Shown >= m_StarScores[i]) {
                // Disarmed so that the star fires once per pass, not on every later frame of the
                // fill.
                m_Armed[i] = false;
                ShowStarByScore(m_StarScores[i]);
            }
    }
    ShowBar();
}

} // namespace Nalvo2
