/*
 * Builds the world anew for each test and offers the few calls the tests need to drive it and look
 * at it. SetUp wires the controller but does not start it, which leaves a test free to swap the
 * record or drop the wallet before Start. After that, Raise delivers events, Frames lets time pass
 * in fixed steps, and Out and Ready read the pools. TearDown clears the record from the static
 * holders, which outlive the test.
 */
#pragma once
// A game scene with the gameplay-effect controller under the scene root, stand-in templates for
// every effect (the bursts carry short particle effects), a play area, a bottom wall, the ruby
// flight's group and a ruby counter. Start runs the root's start, and with it the controller's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/effect_controller/EffectController.h"
#include "core/groups/ExploseEffectGroup.h"
#include "core/groups/Groups.h"
#include "core/groups/ObsGroupNormal.h"
#include "core/helpers/CameraHelper.h"
#include "core/pool/ScenePool.h"
#include "core/ui_effects/GeneralTween.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/records/UserData.h"
#include "tests/support/BareEvents.h"

namespace effects_test {

using engine::GameObject;
using engine::Vector3;

// Time moves by this fixed step and not by the clock, so each run sees the same number of frames.
constexpr double FRAME = 1.0 / 60.0;

struct EffectScene : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        auto* camObj = GameObject::Create("Main Camera");
        camObj->transform()->SetPosition({0, 0, -10});
        auto* camera = camObj->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        engine::Camera::SetMain(camera);

        playArea = GameObject::Create("PlayArea");
        // The x of 0.3 helps tell sources apart: an effect expected at x 0 or 1.5 would fail if it
        // took its x from the play area. The y of 0.5 is the height tests look for.
        playArea->transform()->SetPosition({0.3f, 0.5f, 0});
        bottomWall = GameObject::Create("BottomWall");
        bottomWall->transform()->SetPosition({0, -4.0f, 0});
        scoreParent = GameObject::Create("ScoreFx");
        group = GameObject::Create("GroupEffect");
        // Inactive at first, so that a test can see the ruby flight open it.
        group->SetActive(false);
        BuildCounter();

        config = std::make_shared<Nalvo2::EffectConfig>();
        Nalvo2::EffectConfig& c = *config;
        // These templates are bare objects. Their tests count copies or compare references and
        // need no particles.
        for (auto* t : {&c.ExploseH, &c.ExploseV, &c.ExploseHV, &c.ExploseA, &c.ExploseIdleA, &c.ExploseIdleH,
                        &c.ExploseIdleV, &c.ExploseIdleHV, &c.BrickBreak, &c.LaserBreak, &c.CDBreak, &c.BlackHole,
                        &c.WhiteHole, &c.ScoreFxTemplate, &c.BonusExploseFx, &c.RubyTemplate, &c.EffectMergeRuby})
            *t = Template("Fx");
        // Each burst has a name of its own because OutCopy tells copies apart by the name of their
        // template.
        c.SpeedUp = Burst("SpeedUp");
        c.LineDown = Burst("LineDown");
        c.SkillAddBall = Burst("SkillAddBall");
        c.SkillLighting = Burst("SkillLighting");
        c.SkillUndoShot = Burst("SkillUndoShot");
        c.StartFx = Burst("StartFx");
        c.SpeedUp->transform()->SetPosition({1.5f, 9.0f, 0.25f}); // x and z are the template's own
        c.WarningAlert = Warning();
        c.AddRubyTextTemplate = Template("+N");
        c.AddRubyTextTemplate->AddComponent<engine::TextMesh>();
        c.velocityRubyMove = 10.0f;
        c.StarClearTime = 0.75f;

        auto* root = GameObject::Create("EventController");
        eventController = root->AddComponent<Nalvo2::EventController>();
        // The controller is a child of the event root, and so the root's start and its events
        // reach it.
        effects = GameObject::Create("Effects", root->transform())->AddComponent<Nalvo2::EffectController>();
        // All of these references must be in place before Start, which is when the controller puts
        // the score parent into the record and passes the record on.
        effects->m_EffectConfig = config;
        // The controller gets a pointer, so a balance a test changes later, even during a flight,
        // is the one it reads.
        effects->m_UserData = &user;
        effects->m_ScoreFxParent = scoreParent;
        effects->m_BottomWall = bottomWall->transform();
        effects->m_PlayArea = playArea->transform();
        effects->m_GroupEffect = group->transform();
        effects->allTimeSpawn = 1.0f; // rubies 0.1 s apart at most: each lands in a frame of its own
        Nalvo2::Components::GameMode = Nalvo2::Mode::Level;
    }

    void TearDown() override {
        // The groups are reached through statics and keep their copy of the record after the test.
        // Emptying it stops references to this world's objects from reaching the next test. A
        // group may be absent, hence the null checks.
        if (auto* e = Nalvo2::Groups::As<Nalvo2::ExploseEffectGroup>(Nalvo2::Groups::ExploseEffect))
            e->SetEffectConfig({});
        if (auto* n = Nalvo2::Groups::As<Nalvo2::ObsGroupNormal>(Nalvo2::Groups::ObstacleNormal))
            n->SetEffectConfig({});
        Nalvo2::GeneralTween::SetConfig(nullptr);
        Nalvo2::Components::GameMode = Nalvo2::Mode::Level;
        Nalvo2::CameraHelper::SetMainCam(nullptr);
        // The reset comes while the fixture's members still exist, so the controller is gone
        // before the UserData it points to.
        engine::Runtime::Reset();
    }

    // The root's start: the controller starts and fills the pools.
    void Start() { engine::Runtime::Step(FRAME); }
    void Frames(double seconds) {
        // Steps are counted from zero, so 0.1 s is about six frames. Rounding in the sum can add
        // one more, so tests leave some room around their times.
        for (double t = 0; t < seconds; t += FRAME) engine::Runtime::Step(FRAME);
    }
    // The handlers run inside this call, so most results can be checked at once. A ruby flight,
    // and the closing of its group, need a frame after it.
    void Raise(Nalvo2::GameEvent e, const Nalvo2::Box& sender = {}, const Nalvo2::Params& param = {}) {
        eventController->RaiseEvent(e, sender, glimmer_test::WithLayout(e, param));
    }

    static GameObject* Template(const std::string& name) {
        GameObject* t = GameObject::Create(name);
        // A template must stay inactive, or it would show and play in the scene beside its copies.
        t->SetActive(false);
        return t;
    }
    // A short one-shot effect: five particles at once, gone after 0.2 s.
    static GameObject* Burst(const std::string& name) {
        GameObject* t = Template(name);
        auto* p = t->AddComponent<engine::ParticleSystem>();
        p->main().duration = 0.1f;
        p->main().loop = false;
        p->main().startLifetime = 0.2f;
        // With no steady emission the burst is the one source of particles, which lets tests
        // expect exactly five.
        p->emission().rateOverTime = 0.0f;
        p->emission().bursts = {{0.0f, 5}};
        return t;
    }
    // A strip with two blinking lights and no AlarmEffect of its own: the controller adds it.
    GameObject* Warning() {
        GameObject* t = Template("Warning");
        strip = engine::Sprite::Create(engine::SpriteSettings{"strip", "", {100, 20}, 100, {0.5f, 0.5f}, {}});
        t->AddComponent<engine::SpriteRenderer>()->SetSprite(strip);
        for (int i = 0; i < 2; ++i) GameObject::Create("light", t->transform())->AddComponent<engine::SpriteRenderer>();
        return t;
    }
    // The ruby counter: child 0 is where rubies land, child 1 holds the count.
    void BuildCounter() {
        counter = GameObject::Create("RubyCounter");
        counter->transform()->SetPosition({2, 4, 0});
        // The order of creation fixes the child index, so the target must come before the text.
        // With the counter at (2, 4) the rubies land at (2.5, 4).
        GameObject::Create("Target", counter->transform())->transform()->SetLocalPosition({0.5f, 0, 0});
        GameObject* text = GameObject::Create("Count", std::make_unique<engine::RectTransform>(), counter->transform());
        counterText = text->AddComponent<engine::Text>();
    }

    // Out counts copies taken from the template's pool and not yet returned; Ready counts those
    // waiting in it. A copy that comes back moves from the first number to the second.
    int Out(const engine::Ref<GameObject>& t) const { return Nalvo2::ScenePool::CountSpawned(t.Get()); }
    int Ready(const engine::Ref<GameObject>& t) const { return Nalvo2::ScenePool::CountPooled(t.Get()); }

    // The world owns the objects behind these raw pointers, so they hold only until the next reset
    // or until a test destroys the object.
    Nalvo2::EventController* eventController = nullptr;
    Nalvo2::EffectController* effects = nullptr;
    std::shared_ptr<Nalvo2::EffectConfig> config;
    Nalvo2::UserData user;
    GameObject *playArea = nullptr, *bottomWall = nullptr, *scoreParent = nullptr, *group = nullptr;
    GameObject* counter = nullptr;
    engine::Text* counterText = nullptr;
    engine::SpritePtr strip;
};

} // namespace effects_test
