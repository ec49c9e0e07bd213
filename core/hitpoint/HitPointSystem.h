#pragma once
// Everything about obstacles' hit points: damage and its share of the board's total, the label
// and its count-down after the lightning skill, the picture by hit-point band, the score of a
// destroyed obstacle with its pop-up, and the break or blast effect at its death.
#include <functional>

#include "core/components/Components.h"
#include "core/effects/EffectConfig.h"
#include "engine/object/Component.h"
#include "engine/ui/RectTransform.h"

namespace Nalvo2 {

struct HitPointComponent;

class HitPointSystem {
public:
    static constexpr int START_SCORE = 10; // the first kill of a turn; each next one gives 10 more

    void StartNew();
    void NewTurn();
    void OnUndoScore(int lastScore);

    // Hit points above 0; false for an entity without hit points.
    bool IsAlive(int objID) const;
    // The board's total loses what the obstacle really lost, never more than it had.
    void TakeDamage(int objID, int damage);
    // Lightning: keeps floor((1 - percent) x hit points). A survivor's label counts down on
    // `behaviour`'s routines over half a second of game time.
    void TakeDamageByPercent(int objID, float percent, engine::Component* behaviour);
    void SetHP(int objID, int value);
    void UpdateText(int objID, int curHp);
    // The picture for the hit points, on the obstacle and its shadow; nothing without pictures.
    void UpdateSprite(int objID, const HitPointComponent& hitPoint);
    void EnableText(int objID);
    void DisableText(int objID);
    void RaiseScore(int objID);
    void ScoreFx(int objID, int score);
    void ShowBreakFX(int obsObjID);
    // Over obstacles not retired.
    int GetTotalObstacleHitPoint() const;
    int GetCountObstacleRemain() const;
    void SetEffectConfig(const EffectConfig& config) { m_EffectConfig = config; }

    int ScoreTmp() const { return m_ScoreTmp; }
    int ScoreTotal() const { return m_ScoreTotal; }
    const EffectConfig& GetEffectConfig() const { return m_EffectConfig; }

    std::function<void(int)> OnRaiseScore;
    std::function<void(int)> OnTotalScore;

private:
    int m_ScoreTmp = START_SCORE;
    int m_ScoreTotal = 0;
    EffectConfig m_EffectConfig;

public:
    Mode GameMode = Mode::Level;
    int BonusDam = 0; // a ball hit deals BonusDam + 1
    // The current ball skin's break effect; EffectConfig.BrickBreak (then kept here) when empty.
    engine::Ref<engine::GameObject> BrickBreakFx;
};

} // namespace Nalvo2
