/*
 * Applies hit-point changes to the shared component records and carries them on to the board
 * total, label, picture, score and effects. Both damage methods take the same path: store the new
 * value, subtract the loss from the total, then either refresh a survivor or hide the label, raise
 * the score and play the break effect. Records are looked up by objID on each call, while the next
 * kill's reward and the running score live in the system itself. SetHP stands apart and leaves the
 * total, the score and the effects alone.
 */
#include "core/hitpoint/HitPointSystem.h"

#include <cmath>

#include "core/components/TextRecords.h"
#include "core/grid/LevelTableComponent.h"
#include "core/helpers/StringHelper.h"
#include "core/hitpoint/BreakLook.h"
#include "core/hitpoint/HitPointBands.h"
#include "core/obstacle_fx/BlastLook.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/pool/ParticleAutoDestroy.h"
#include "core/pool/TemplateHelper.h"
#include "core/systems/Systems.h"
#include "engine/object/Routine.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"
#include "events/progress/ProgressSystems.h"

namespace Nalvo2 {
namespace {

HitPointComponent* HitPointOf(int objID) {
    return Components::MapHitPoint ? Components::MapHitPoint->Find(objID) : nullptr;
}

// An entity without a disable record counts as not retired.
bool IsRetired(int objID) {
    const IsDisableComponent* d = Components::MapIsDisable->Find(objID);
    return d && d->Value;
}

engine::Vector3 WorldPositionOf(int objID) {
    const TransformComponent* t = Components::MapTransform->Find(objID);
    return t && t->Value ? t->Value->position() : engine::Vector3::zero();
}

void ReduceTotal(int loss) {
    if (Components::LevelTable) Components::LevelTable->ReduceTotalHP(loss);
}

bool IsEndlessBall() { return Components::Level && Components::Level->isEndlessBall; }

// The label from `from` down to `to`, one number per step of 0.5 s / (from - to) game time. It
// reads only the store, so a system replaced meanwhile leaves it safe; it stops once the label
// is gone (the board was cleared).
engine::Routine CountDown(int objID, int from, int to) {
    // From 30 to 10 each step waits 0.5 / 20 = 0.025 s. Equal ends would divide by zero, so the
    // caller starts this only after a real loss.
    const double wait = 0.5 / (from - to);
    for (int i = from; i >= to; --i) {
        // The label is looked up again after each wait, because a pointer kept across the
        // suspension could outlive its record.
        const UITextComponent* label = Components::MapText->Find(objID);
        if (!label || !label->Value) co_return;
        label->Value->SetText(StringHelper::GetNumber(i));
        co_await engine::WaitForSeconds(wait);
    }
}

} // namespace

void HitPointSystem::StartNew() {
    m_ScoreTmp = START_SCORE;
    m_ScoreTotal = 0;
}

void HitPointSystem::NewTurn() { m_ScoreTmp = START_SCORE; }

// Undo restores the total the caller saved, and the next kill is worth 10 again, however far the
// chain had climbed.
void HitPointSystem::OnUndoScore(int lastScore) {
    m_ScoreTmp = START_SCORE;
    m_ScoreTotal = lastScore;
}

bool HitPointSystem::IsAlive(int objID) const {
    const HitPointComponent* hp = HitPointOf(objID);
    return hp && hp->Value > 0;
}

void HitPointSystem::TakeDamage(int objID, int damage) {
    HitPointComponent* hp = HitPointOf(objID);
    if (!hp) return;
    // Taken before the damage, because the board's total is reduced by the difference between the
    // two values.
    const int old = hp->Value;
    hp->TakeDamage(damage);
    ReduceTotal(old - hp->Value);
    if (hp->Value > 0) {
        UpdateText(objID, hp->Value);
        UpdateSprite(objID, *hp);
        return;
    }
    DisableText(objID);
    RaiseScore(objID);
    ShowBreakFX(objID);
}

void HitPointSystem::TakeDamageByPercent(int objID, float percent, engine::Component* behaviour) {
    HitPointComponent* hp = HitPointOf(objID);
    if (!hp) return;
    const int old = hp->Value;
    // In float, as the skill's percent is authored; the build keeps float steps exact.
    const float kept = std::floor((1.0f - percent) * static_cast<float>(old));
    // A percent above 1 makes kept negative and is held at 0. With percent 0.5, 25 points keep
    // floor(12.5) = 12 and lose 13, while 1 point keeps floor(0.5) = 0 and the obstacle is
    // destroyed.
    hp->Value = kept < 0.0f ? 0 : static_cast<int>(kept);
    ReduceTotal(old - hp->Value);
    if (hp->Value > 0) {
        // The picture jumps to the final value's band at once; only the label counts down.
        UpdateSprite(objID, *hp);
        // Nothing taken (a percent of 0) leaves nothing to count, and no wait of 0.5 / 0 seconds.
        const bool counted = hp->Value < old && behaviour && behaviour->StartRoutine(CountDown(objID, old, hp->Value));
        // Without a count-down, be it for no loss, no behaviour or a routine that did not start,
        // the label gets its final number directly.
        if (!counted) UpdateText(objID, hp->Value);
        return;
    }
    DisableText(objID);
    RaiseScore(objID);
    ShowBreakFX(objID);
}

// Overwrites the value without touching the board's total, so a caller that needs the total to
// follow must see to it. Zero or less hides the label. A later positive value sets the text but
// does not show the label again; that takes EnableText.
void HitPointSystem::SetHP(int objID, int value) {
    HitPointComponent* hp = HitPointOf(objID);
    if (!hp) return;
    hp->Value = value;
    if (value <= 0) {
        DisableText(objID);
        return;
    }
    UpdateText(objID, value);
    UpdateSprite(objID, *hp);
}

void HitPointSystem::UpdateText(int objID, int curHp) {
    UITextComponent* label = Components::MapText->Find(objID);
    if (label && label->Value) label->Value->SetText(StringHelper::GetNumber(curHp));
}

void HitPointSystem::UpdateSprite(int objID, const HitPointComponent& hitPoint) {
    if (!hitPoint.SpriteHp || !hitPoint.Renderer) return;
    const size_t index = static_cast<size_t>(SpriteIndexForHitPoints(hitPoint.Value, IsEndlessBall()));
    // The content check keeps at least 11 pictures; a shorter set keeps its picture.
    if (index >= hitPoint.SpriteHp->sprites.size()) return;
    engine::SpritePtr picture = engine::RecipeSprites::SpriteFor(hitPoint.SpriteHp->sprites[index]);
    // Hits within one band stop here and write no sprites: on a normal board 57 and 52 both give
    // index 4. The shadow is therefore updated only when the obstacle's own picture changes.
    if (picture == hitPoint.Renderer->sprite()) return;
    hitPoint.Renderer->SetSprite(picture);
    if (const ShadowComponent* shadow = Components::MapShadow->Find(objID); shadow && shadow->Renderer)
        shadow->Renderer->SetSprite(picture);
}

void HitPointSystem::EnableText(int objID) {
    if (UITextComponent* label = Components::MapText->Find(objID)) label->Show(true);
}

void HitPointSystem::DisableText(int objID) {
    if (UITextComponent* label = Components::MapText->Find(objID)) label->Show(false);
}

void HitPointSystem::RaiseScore(int objID) {
    // Three kills in one turn add 10, 20 and 30, so the total grows by 60 and the next kill is
    // worth 40.
    m_ScoreTotal += m_ScoreTmp;
    // This tests the shared Components::GameMode, whereas the pop-up test below reads this
    // system's own GameMode member.
    if (Components::GameMode == Mode::OneHundred && Systems::DailyMission)
        Systems::DailyMission->AddValueMission("earn15000PointIn100BallslMode", m_ScoreTmp);
    // Both callbacks are optional. They run before the reward is increased, so ScoreTmp() still
    // returns this kill's score inside them.
    if (OnRaiseScore) OnRaiseScore(m_ScoreTmp);
    if (OnTotalScore) OnTotalScore(m_ScoreTotal);
    if (GameMode == Mode::Level || GameMode == Mode::OneHundred) ScoreFx(objID, m_ScoreTmp);
    m_ScoreTmp += 10;
}

void HitPointSystem::ScoreFx(int objID, int score) {
    if (!m_EffectConfig.ScoreFxTemplate) return;
    engine::GameObject* popup = TemplateHelper::Clone(m_EffectConfig.ScoreFxTemplate.Get());
    if (!popup) return;
    popup->SetActive(true);
    if (m_EffectConfig.ScoreFxParent) popup->transform()->SetParent(m_EffectConfig.ScoreFxParent->transform());
    engine::Transform* t = popup->transform();
    // Position and scale are set after the parent, so they are the values that hold under it.
    t->SetPosition(WorldPositionOf(objID));
    // At its true size from the first frame: a pop-up grown from a flat line reads as squashed.
    t->SetLocalScale(engine::Vector3::one());
    auto* text = popup->GetComponentInChildren<engine::TextMesh>();
    if (text) {
        text->SetText(StringHelper::GetNumber(score));
        // The fade below ends at alpha 0, so a reused copy would stay invisible unless its alpha
        // were set again.
        text->SetColor(text->color().WithAlpha(0.8f));
    }
    const float time = m_EffectConfig.ScoreFxTime;
    // It rises with the pop curve's small overshoot while it fades.
    engine::Sequence show = engine::Tweens::NewSequence().Append(
        engine::Tweens::MoveY(t, t->position().y + m_EffectConfig.ScoreYPosDes, time).SetEase(m_EffectConfig.ScoreFxCurve));
    // Joined rather than appended, so the fade runs during the rise and both end together. A
    // pop-up without text only rises.
    if (text) show.Join(engine::TweenFade(text, 0.0f, time));
    // The callback holds a Ref and tests it, since the pop-up may be gone before the sequence
    // completes.
    engine::Ref<engine::GameObject> copy = popup;
    show.OnComplete([copy] {
        if (copy) TemplateHelper::Destroy(copy.Get());
    });
}

void HitPointSystem::ShowBreakFX(int obsObjID) {
    const engine::Vector3 at = WorldPositionOf(obsObjID);
    // An explosive record takes precedence: its blast look replaces the brick break, even when no
    // look is configured for its type.
    if (ExploseComponent* explose = Components::MapExplose->Find(obsObjID)) {
        PlayBlastLook(*explose, m_EffectConfig, at);
        return;
    }
    // Once filled, this reference stays in use, so a later config with another BrickBreak has no
    // effect until it is empty again.
    if (!BrickBreakFx) BrickBreakFx = m_EffectConfig.BrickBreak;
    ParticleAutoDestroy* played = ParticleAutoDestroy::PlayCopyAt(BrickBreakFx.Get(), at);
    const HitPointComponent* hp = HitPointOf(obsObjID);
    // The damage methods skip UpdateSprite on a kill, so the shards take the colour of the picture
    // shown before the last hit. Without a renderer the copy plays unfitted.
    if (played && hp && hp->Renderer) FitBreakToBrick(*BrickBreakFx, *played->gameObject(), BrickLookOf(*hp->Renderer));
}

// Summed afresh from the records on each call, independently of the running total that ReduceTotal
// lowers.
int HitPointSystem::GetTotalObstacleHitPoint() const {
    int total = 0;
    for (int id : *Components::MapHitPoint->GetArrayObjID())
        if (!IsRetired(id)) total += Components::MapHitPoint->Get(id).Value;
    return total;
}

// Counts records, not hit points: an obstacle at 0 still counts until it is retired.
int HitPointSystem::GetCountObstacleRemain() const {
    int count = 0;
    for (int id : *Components::MapHitPoint->GetArrayObjID())
        if (!IsRetired(id)) ++count;
    return count;
}

} // namespace Nalvo2
