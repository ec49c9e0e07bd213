/*
 * Plays the game's visual effects in answer to events. BehaviourStart completes the shared effect
 * record, sets up the template pools and passes the record to other systems; after that
 * OnEventRaise picks the effect for an event. The warning and the skill bursts keep one copy in a
 * member and reuse or return it, while one-shot effects and ruby flights take pooled copies that
 * go back when they have finished. Ruby flights run as a routine plus tweens, whose callbacks end
 * in LandRuby.
 */
#include "core/effect_controller/EffectController.h"

#include "core/disable/DisableSystem.h"
#include "core/events/LaunchPoint.h"
#include "core/groups/ExploseEffectGroup.h"
#include "core/groups/Groups.h"
#include "core/groups/ObsGroupNormal.h"
#include "core/helpers/RubyFormat.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/pool/ParticleAutoDestroy.h"
#include "core/pool/TemplateHelper.h"
#include "core/systems/Systems.h"
#include "core/ui_effects/GeneralTween.h"
#include "engine/log/Debug.h"
#include "engine/log/RequiredFields.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/records/UserData.h"

namespace Nalvo2 {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// The amount label's timeline: it fades and grows in from 0 to 0.5 s, rises from 0.5 to 2.0 s and
// fades out from 1.0 to 2.0 s, so the rise and the fade end together.
constexpr float TEXT_SHOW_SECONDS = 0.5f;
constexpr float TEXT_RISE = 1.5f;
constexpr float TEXT_RISE_SECONDS = 1.5f;
constexpr float TEXT_FADE_OUT_AT = 1.0f;
constexpr float TEXT_FADE_OUT_SECONDS = 1.0f;
constexpr float RUBY_SCALE = 0.6f;
constexpr float RUBY_SCALE_SECONDS = 0.2f;
// Longer than the 0.2 s of growth, so a ruby has its full size for 0.05 s before it starts to
// move.
constexpr float RUBY_FLY_AFTER = 0.25f;
constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_SECONDS = 0.1f;

void Pool(const Ref<GameObject>& tmpl, int ready = 0) {
    if (tmpl) TemplateHelper::SetUpTemplate(tmpl.Get(), ready);
}

// Ruby flights show the counter on an interface text or on a world text.
void SetLabel(GameObject* obj, const std::string& text) {
    if (!obj) return;
    if (auto* ui = obj->GetComponent<engine::Text>()) ui->SetText(text);
    else if (auto* mesh = obj->GetComponent<engine::TextMesh>()) mesh->SetText(text);
}

// Tries the parts in the same order as Fade, so the alpha set here is the one that Fade then
// animates.
void SetAlpha(GameObject* obj, float alpha) {
    if (auto* group = obj->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
    else if (auto* ui = obj->GetComponent<engine::Text>()) ui->SetColor(ui->color().WithAlpha(alpha));
    else if (auto* mesh = obj->GetComponent<engine::TextMesh>()) mesh->SetColor(mesh->color().WithAlpha(alpha));
}

engine::Tween Fade(GameObject* obj, float alpha, float seconds) {
    if (auto* group = obj->GetComponent<engine::CanvasGroup>()) return engine::TweenFade(group, alpha, seconds);
    if (auto* ui = obj->GetComponent<engine::Text>()) return engine::TweenFade(ui, alpha, seconds);
    if (auto* mesh = obj->GetComponent<engine::TextMesh>()) return engine::TweenFade(mesh, alpha, seconds);
    return engine::Tweens::Value(0.0f, 1.0f, seconds, [](float) {}); // nothing to fade: keep the timing
}

// Bursts keep their template's x (or z) where the placement leaves it.
void PlaceY(GameObject* obj, float y) {
    Vector3 p = obj->transform()->position();
    obj->transform()->SetPosition({p.x, y, p.z});
}

void PlaceXY(GameObject* obj, float x, float y) {
    Vector3 p = obj->transform()->position();
    obj->transform()->SetPosition({x, y, p.z});
}

engine::ParticleSystem* ParticlesOf(GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* p = obj->GetComponent<engine::ParticleSystem>()) return p;
    return obj->GetComponentInChildren<engine::ParticleSystem>(true);
}

// The kept copy of a replayed burst, with its particle system in `effect`; none (the copy given
// back, with a log line) for a template without particles.
GameObject* CopyBurst(const Ref<GameObject>& tmpl, Ref<engine::ParticleSystem>& effect) {
    if (!tmpl) return nullptr;
    GameObject* copy = TemplateHelper::CloneTransform(tmpl.Get());
    if (!copy) return nullptr;
    effect = ParticlesOf(copy);
    if (effect) return copy;
    engine::Debug::LogWarning("EffectController: '" + tmpl->name() + "' has no particle system");
    TemplateHelper::Destroy(copy);
    return nullptr;
}

// Clearing between Stop and Play removes particles left from the previous run, so a quick repeat
// begins from an empty burst.
void Restart(engine::ParticleSystem& effect) {
    effect.Stop();
    effect.Clear();
    effect.Play();
}

} // namespace

void EffectController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    engine::CheckRequiredFields("EffectController",
                                {GLIMMER_REQUIRED(m_UserData), GLIMMER_REQUIRED(m_ScoreFxParent),
                                 GLIMMER_REQUIRED(m_BottomWall), GLIMMER_REQUIRED(m_PlayArea),
                                 GLIMMER_REQUIRED(m_GroupEffect)});
    // Later methods dereference m_EffectConfig without a check, so an empty record takes the place
    // of a missing one; its empty templates make the effects do nothing.
    if (!m_EffectConfig) {
        engine::Debug::LogWarning("EffectController: no effect config; effects stay off");
        m_EffectConfig = std::make_shared<EffectConfig>();
    }
    // Every holder keeps its own copy of the record, so the score parent goes in before any copy
    // is handed out.
    m_EffectConfig->ScoreFxParent = m_ScoreFxParent;
    CreatePools();
    HandOutConfig();
}

void EffectController::CreatePools() {
    const EffectConfig& c = *m_EffectConfig;
    // Templates that must look after themselves get the part they lack before any copy is made.
    if (c.WarningAlert && !c.WarningAlert->GetComponent<AlarmEffect>()) c.WarningAlert->AddComponent<AlarmEffect>();
    for (const auto* once : {&c.SpeedUp, &c.LineDown})
        if (*once && !(*once)->GetComponent<ParticleAutoDestroy>()) (*once)->AddComponent<ParticleAutoDestroy>();

    for (const auto* t : {&c.ExploseA, &c.ExploseH, &c.ExploseV, &c.ExploseHV, &c.CDBreak, &c.LaserBreak,
                          &c.ExploseIdleA, &c.ExploseIdleH, &c.ExploseIdleV, &c.ExploseIdleHV, &c.ScoreFxTemplate})
        Pool(*t, 1);
    Pool(c.BrickBreak, BRICK_BREAK_POOL);
    for (const auto* t : {&c.SpeedUp, &c.WarningAlert, &c.LineDown, &c.SkillAddBall, &c.BlackHole, &c.WhiteHole,
                          &c.BonusExploseFx})
        Pool(*t);
    Pool(c.RubyTemplate, RUBY_POOL);
    Pool(c.EffectMergeRuby, MERGE_RUBY_POOL);
    Pool(c.AddRubyTextTemplate, ADD_RUBY_TEXT_POOL);
}

// A receiver that does not exist at this moment is skipped and not tried again here, so groups and
// systems must be in place before this controller starts. GeneralTween gets the shared pointer
// itself, while DisableSystem stores a copy that later edits to the record do not reach.
void EffectController::HandOutConfig() {
    const EffectConfig& c = *m_EffectConfig;
    if (auto* explose = Groups::As<ExploseEffectGroup>(Groups::ExploseEffect)) explose->SetEffectConfig(c);
    if (auto* normal = Groups::As<ObsGroupNormal>(Groups::ObstacleNormal)) normal->SetEffectConfig(c);
    if (Systems::HitPoint) Systems::HitPoint->SetEffectConfig(c);
    if (Systems::Disable) Systems::Disable->SetEffectConfig(c);
    GeneralTween::SetConfig(m_EffectConfig);
}

void EffectController::OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) {
    const EffectConfig& c = *m_EffectConfig;
    switch (gameEvent) {
    case GameEvent::TEST_SHOT_BALL:
    case GameEvent::SHOW_CONTINUE:
    case GameEvent::CLICK_MENU:
    case GameEvent::CLIENT_DEAD_PVP: HideWarning(); break;
    case GameEvent::SKILL_LIGHTNING:
    case GameEvent::SKILL_LIGHTNING_BALL: Replay(m_Lighting, c.SkillLighting); break;
    case GameEvent::SKILL_ADD_BALLS: ShowAddBall(); break;
    case GameEvent::SKILL_UNDO_SHOT: Replay(m_Undo, c.SkillUndoShot); break;
    case GameEvent::SHOW_WARNING: ShowWarning(); break;
    case GameEvent::SPEED_UP: PlayOnce(c.SpeedUp, std::nullopt, PlayAreaY()); break;
    case GameEvent::MULTI_LINE_DOWN: PlayOnce(c.LineDown, NextLaunchX(), BottomY() + LINE_DOWN_RAISE); break;
    case GameEvent::EFFECT_RUBY: {
        GameObject* counter = nullptr;
        // The sender may be the counter's object or one of its components; anything else leaves
        // `counter` null and is caught by the check below.
        if (auto* obj = sender.TryGet<GameObject*>()) counter = *obj;
        else if (auto* comp = sender.TryGet<engine::Component*>()) counter = *comp ? (*comp)->gameObject() : nullptr;
        // EffectRuby reads child 0 as the landing point and child 1 as the balance text, so fewer
        // than two children cannot work.
        if (!counter || counter->transform()->childCount() < 2) {
            engine::Debug::LogWarning("EffectController: EFFECT_RUBY needs the ruby counter (target, text) as sender");
            break;
        }
        // Parameters go by position: start point, amount, and an optional delay that may come as
        // float or double; without it the delay is 0.
        const Vector3 from = Param<Vector3>(param, 0);
        const int amount = Param<int>(param, 1);
        float delay = 0.0f;
        if (auto f = TryParam<float>(param, 2)) delay = *f;
        else if (auto d = TryParam<double>(param, 2)) delay = static_cast<float>(*d);
        StartRoutine(EffectRuby(Ref<GameObject>(counter), from, amount, delay));
        break;
    }
    case GameEvent::DESTROY_EFFECT_RUBY: StartRoutine(HideGroupNextFrame()); break;
    case GameEvent::START_AFTER_PREVIEW:
        HideWarning();
        if (!Systems::Tutorial || Systems::Tutorial->IsDoneTutorial()) ShowStart();
        break;
    default: break;
    }
}

void EffectController::ShowWarning() {
    if (m_Warning || !m_EffectConfig->WarningAlert) return;
    GameObject* copy = TemplateHelper::CloneTransform(m_EffectConfig->WarningAlert.Get());
    if (!copy) return;
    PlaceY(copy, PlayAreaY() + WARNING_RAISE);
    m_Warning = copy->GetComponent<AlarmEffect>();
    if (m_Warning) m_Warning->Play();
}

void EffectController::HideWarning() {
    if (!m_Warning) return;
    // Stopped before it goes back, and then forgotten so that the next ShowWarning takes a fresh
    // copy.
    m_Warning->Stop();
    TemplateHelper::Destroy(m_Warning->gameObject());
    m_Warning = nullptr;
}

// The copy is not stored, so its return depends on the ParticleAutoDestroy part that CreatePools
// adds to the SpeedUp and LineDown templates.
void EffectController::PlayOnce(const Ref<GameObject>& tmpl, std::optional<float> x, float y) {
    if (!tmpl) return;
    GameObject* copy = TemplateHelper::CloneTransform(tmpl.Get());
    if (!copy) return;
    if (x) PlaceXY(copy, *x, y);
    else PlaceY(copy, y);
    if (auto* autoDestroy = copy->GetComponent<ParticleAutoDestroy>()) autoDestroy->StartRunning();
}

// `effect` works as a cache held by the caller. The first call makes and places the copy; later
// calls only restart it, so it stays at the height it was first given.
void EffectController::Replay(Ref<engine::ParticleSystem>& effect, const Ref<GameObject>& tmpl) {
    if (!effect) {
        GameObject* copy = CopyBurst(tmpl, effect);
        if (!copy) return;
        PlaceY(copy, PlayAreaY());
    }
    Restart(*effect);
}

// Placed on each call, unlike Replay, because the next launch x can differ from one shot to the
// next. CopyBurst fills m_AddBall as a side effect, so the member is set once this check has
// passed.
void EffectController::ShowAddBall() {
    if (!m_AddBall && !CopyBurst(m_EffectConfig->SkillAddBall, m_AddBall)) return;
    PlaceXY(m_AddBall->gameObject(), NextLaunchX(), BottomY() + ADD_BALL_RAISE);
    Restart(*m_AddBall);
}

void EffectController::ShowStart() { Replay(m_Start, m_EffectConfig->StartFx); }

float EffectController::PlayAreaY() const { return m_PlayArea ? m_PlayArea->position().y : 0.0f; }

float EffectController::BottomY() const { return m_BottomWall ? m_BottomWall->position().y : 0.0f; }

// Searches the world on every call and keeps nothing, so the answer follows the present launch
// point; no source, or a source without a point, gives 0.
float EffectController::NextLaunchX() const {
    auto* balls = engine::World::Current().FindObjectOfType<ILaunchPointSource>(true);
    std::optional<engine::Vector3> next = balls ? balls->NextLaunchPoint() : std::nullopt;
    return next ? next->x : 0.0f;
}

engine::Routine EffectController::ReturnAfter(Ref<GameObject> copy, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The copy may have been destroyed during the wait, so the reference is tested first.
    if (copy) TemplateHelper::Destroy(copy.Get());
}

engine::Routine EffectController::HideGroupNextFrame() {
    co_await engine::WaitForSeconds(0.0);
    // Hides the parent of the flying rubies and labels without returning them; the next EffectRuby
    // switches it on again.
    if (m_GroupEffect) m_GroupEffect->gameObject()->SetActive(false);
}

engine::Routine EffectController::EffectRuby(Ref<GameObject> counter, Vector3 from, int amount, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!counter || counter->transform()->childCount() < 2) co_return; // it may have changed during the delay
    // No wait follows from here on, so this reference and the raw pointers below are not carried
    // across a suspension.
    const EffectConfig& c = *m_EffectConfig;
    // An amount of 100 or more gives 10 rubies, 10 to 99 gives 7, and less than 10 gives 3.
    const int count = amount >= 100 ? 10 : amount < 10 ? 3 : 7;
    const int balance = m_UserData ? m_UserData->Ruby : amount;
    // The wallet is taken to hold the amount already, so counting starts below it. With a balance
    // of 120 and an amount of 50, startValue is 70, 7 rubies fly and perRuby is 7: the first six
    // show 77 to 112 and the last shows 120, taking up the remainder of the division.
    const int startValue = balance - amount;
    const int perRuby = amount / count;
    const Vector3 target = counter->transform()->GetChild(0)->position();
    const Ref<GameObject> label(counter->transform()->GetChild(1)->gameObject());
    // Measured from the common start point, not from each ruby's scattered one, so all rubies fly
    // for the same time and land with the spacing they were launched with.
    const float distance = Vector3::Distance(from, target);
    engine::Transform* group = m_GroupEffect.Get();

    if (group) group->gameObject()->SetActive(true);
    SetLabel(label.Get(), RubyFormat::GetRubyFormat(startValue));
    GameObject* text = c.AddRubyTextTemplate ? TemplateHelper::Clone(c.AddRubyTextTemplate.Get(), group) : nullptr;
    if (text) {
        text->transform()->SetPosition(from);
        text->transform()->SetLocalScale(Vector3::zero());
        SetLabel(text, "+" + std::to_string(amount));
        SetAlpha(text, 0.0f);
        engine::Transform* t = text->transform();
        const Ref<GameObject> copy(text);
        engine::Tweens::NewSequence()
            .Insert(0.0f, Fade(text, 1.0f, TEXT_SHOW_SECONDS))
            .Insert(0.0f, engine::Tweens::Scale(t, 1.0f, TEXT_SHOW_SECONDS))
            .Insert(TEXT_SHOW_SECONDS, engine::Tweens::MoveY(t, from.y + TEXT_RISE, TEXT_RISE_SECONDS))
            .Insert(TEXT_FADE_OUT_AT, Fade(text, 0.0f, TEXT_FADE_OUT_SECONDS))
            .OnComplete([copy] {
                if (copy) TemplateHelper::Destroy(copy.Get());
            });
    }

    if (!c.RubyTemplate) co_return;
    // A speed of zero or less would never arrive: such rubies land at once.
    const float flight = c.velocityRubyMove > 0.0f ? distance / c.velocityRubyMove : 0.0f;
    for (int i = 0; i < count; ++i) {
        GameObject* ruby = TemplateHelper::Clone(c.RubyTemplate.Get(), group);
        if (!ruby) continue;
        // Maps [0, 1) to [-1, 1) and scales it: a draw of 0.75 shifts the ruby along x by half of
        // RUBY_SPREAD.
        const float offset = static_cast<float>(m_Random.NextDouble() * 2.0 - 1.0) * RUBY_SPREAD;
        ruby->transform()->SetPosition({from.x + offset, from.y, from.z});
        ruby->transform()->SetLocalScale(Vector3::zero());
        // Spreads the starts evenly over allTimeSpawn: with 10 rubies, index 3 waits three tenths
        // of it and the last nine tenths.
        const float at = allTimeSpawn / static_cast<float>(count) * static_cast<float>(i);
        engine::Tweens::Scale(ruby->transform(), RUBY_SCALE, RUBY_SCALE_SECONDS).SetDelay(at);
        // The last ruby shows the wallet as it is when it lands; without a wallet, the amount.
        std::optional<int> shown = startValue + perRuby * (i + 1);
        if (i == count - 1) shown = m_UserData ? std::nullopt : std::optional<int>(balance);
        const Ref<GameObject> copy(ruby);
        // The flight can outlast the controller, so the callback tests this reference before it
        // calls LandRuby.
        const Ref<EffectController> self(this);
        engine::Tweens::Move(ruby->transform(), target, flight)
            .SetDelay(at + RUBY_FLY_AFTER)
            .SetEase(engine::Ease::InBack)
            .OnComplete([self, copy, counter, label, target, shown] {
                if (self) self->LandRuby(copy, counter, label, target, shown);
            });
    }
}

void EffectController::LandRuby(const Ref<GameObject>& ruby, const Ref<GameObject>& counter,
                                const Ref<GameObject>& label, Vector3 target, std::optional<int> shown) {
    // The last ruby (no value of its own) shows the balance as it is now, whatever changed
    // during the flight.
    const int value = shown ? *shown : m_UserData ? m_UserData->Ruby : 0;
    SetLabel(label.Get(), RubyFormat::GetRubyFormat(value));
    if (ruby) TemplateHelper::Destroy(ruby.Get());
    // The pulse ends at scale 1 rather than at the scale it found, so pulses that overlap do not
    // leave the counter shrunk.
    if (counter) {
        engine::Transform* t = counter->transform();
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, PULSE_SCALE, PULSE_SECONDS))
            .Append(engine::Tweens::Scale(t, 1.0f, PULSE_SECONDS));
    }
    if (const auto& sparkleTemplate = m_EffectConfig->EffectMergeRuby) {
        GameObject* sparkle = TemplateHelper::Clone(sparkleTemplate.Get(), m_GroupEffect.Get());
        if (!sparkle) return;
        sparkle->transform()->SetPosition(target);
        // CreatePools adds no ParticleAutoDestroy to the sparkle template, so a timed routine
        // returns the copy.
        StartRoutine(ReturnAfter(Ref<GameObject>(sparkle), SPARKLE_SECONDS));
    }
}

} // namespace Nalvo2
