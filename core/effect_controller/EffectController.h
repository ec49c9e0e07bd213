#pragma once
// The gameplay effects that answer game events: the speed-up, line-down, skill and start
// bursts, the bottom-row warning strip and the ruby reward flight to the ruby counter. At its
// start it pools every effect template and hands the shared effect record to the obstacle
// groups, the hit-point and disable systems and the interface tweens.
#include <memory>
#include <optional>

#include "core/board/BoardConfigs.h"
#include "core/components/Random.h"
#include "core/effects/EffectConfig.h"
#include "core/events/EventInterfaces.h"
#include "core/warnings/AlarmEffect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/render/ParticleSystem.h"

namespace Nalvo2 {

class UserData;

class EffectController final : public engine::Component,
                               public IEventBehaviour,
                               public IEventListener,
                               public IWarningEffect {
public:
    static constexpr int BRICK_BREAK_POOL = 10;
    static constexpr int RUBY_POOL = 50;
    static constexpr int MERGE_RUBY_POOL = 20;
    static constexpr int ADD_RUBY_TEXT_POOL = 3;
    static constexpr float WARNING_RAISE = 0.06f;    // above the play area's centre
    static constexpr float LINE_DOWN_RAISE = 2.6f;   // above the bottom wall
    static constexpr float ADD_BALL_RAISE = 0.1f;    // above the bottom wall
    static constexpr float SPARKLE_SECONDS = 2.0f;   // a landing sparkle's life
    static constexpr float RUBY_SPREAD = 0.5f;       // the start x of each ruby varies by up to this

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // At most one warning at a time: a second show while one is up does nothing.
    void ShowWarning() override;
    void HideWarning() override;

    // The shared record; the systems and groups are handed it at start.
    std::shared_ptr<EffectConfig> m_EffectConfig;
    UserData* m_UserData = nullptr; // the player's wallet, owned by the scene's records
    engine::Ref<engine::GameObject> m_ScoreFxParent;
    engine::Ref<engine::Transform> m_BottomWall;
    engine::Ref<engine::Transform> m_PlayArea;
    engine::Ref<engine::Transform> m_GroupEffect; // the interface group the ruby flights play in
    engine::Ref<AlarmEffect> m_Warning;
    engine::Ref<engine::ParticleSystem> m_AddBall, m_Lighting, m_Undo, m_Start;
    float allTimeSpawn = 0.5f; // seconds over which the rubies of one flight set off

private:
    void CreatePools();
    void HandOutConfig();
    // Speed-up and line-down: a fresh copy that goes back to its pool when its particles end.
    // Without x the copy keeps its template's x.
    void PlayOnce(const engine::Ref<engine::GameObject>& tmpl, std::optional<float> x, float y);
    // Skill and start bursts: one copy made on first use, then replayed.
    void Replay(engine::Ref<engine::ParticleSystem>& effect, const engine::Ref<engine::GameObject>& tmpl);
    void ShowAddBall();
    void ShowStart();
    float PlayAreaY() const;
    float BottomY() const;
    // The ball controller's next launch x, or 0 without a ball controller or before one is set.
    float NextLaunchX() const;

    engine::Routine EffectRuby(engine::Ref<engine::GameObject> counter, engine::Vector3 from, int amount, float delay);
    // One ruby at the counter: the counter's new value (the live balance when none), its pulse
    // and the landing sparkle.
    void LandRuby(const engine::Ref<engine::GameObject>& ruby, const engine::Ref<engine::GameObject>& counter,
                  const engine::Ref<engine::GameObject>& label, engine::Vector3 target, std::optional<int> shown);
    engine::Routine ReturnAfter(engine::Ref<engine::GameObject> copy, float seconds);
    engine::Routine HideGroupNextFrame();

    EventController* m_EventController = nullptr;
    Random m_Random{144};
};

} // namespace Nalvo2
