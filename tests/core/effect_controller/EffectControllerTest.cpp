/*
 * Drives the effect controller through game events in a small built scene and checks what it
 * shows, where, and what goes back to its pool. Each test may change the effect record or the
 * scene first, then calls Start, which fills the pools and hands the record on, then raises events
 * and counts copies with Out and Ready. Three aliases of one fixture only group the tests:
 * start-up, the warning, and the bursts. Pooled copies are checked for their return, while the
 * skill bursts are checked for being one kept instance that is replayed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/disable/DisableSystem.h"
#include "core/effect_controller/EffectConfigLoader.h"
#include "core/events/LaunchPoint.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/pool/ParticleAutoDestroy.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "screens/tutorial/TutorialSystem.h"
#include "tests/core/effect_controller/EffectScene.h"

using namespace Nalvo2;
using effects_test::EffectScene;
using effects_test::FRAME;
using engine::GameObject;
using engine::Vector3;

namespace {

using EffectStartTest = EffectScene;
using WarningTest = EffectScene;
using BurstTest = EffectScene;

// A copy of the burst `tmpl` that is out and showing, or null.
GameObject* OutCopy(const engine::Ref<GameObject>& tmpl) {
    // The match is by name alone and the template bears the same name, so the result is a copy
    // only while the search leaves out inactive objects. With several copies out, the first one
    // found is returned.
    for (auto* p : engine::World::Current().FindObjectsOfType<engine::ParticleSystem>())
        if (p->gameObject()->name() == tmpl->name()) return p->gameObject();
    return nullptr;
}

} // namespace

TEST_F(EffectStartTest, FillsEveryPoolWithItsReadyCopies) {
    Start();
    const EffectConfig& c = *config;
    for (const auto* t : {&c.ExploseA, &c.ExploseH, &c.ExploseV, &c.ExploseHV, &c.CDBreak, &c.LaserBreak,
                          &c.ExploseIdleA, &c.ExploseIdleH, &c.ExploseIdleV, &c.ExploseIdleHV, &c.ScoreFxTemplate})
        EXPECT_EQ(Ready(*t), 1);
    EXPECT_EQ(Ready(c.BrickBreak), 10);
    // These pools are registered but start empty: their first copy is made on demand. HasPool is
    // asked as well, so that an empty pool is not confused with an absent one.
    for (const auto* t :
         {&c.SpeedUp, &c.WarningAlert, &c.LineDown, &c.SkillAddBall, &c.BlackHole, &c.WhiteHole, &c.BonusExploseFx}) {
        EXPECT_TRUE(ScenePool::HasPool(t->Get()));
        EXPECT_EQ(Ready(*t), 0);
    }
    EXPECT_EQ(Ready(c.RubyTemplate), 50);
    EXPECT_EQ(Ready(c.EffectMergeRuby), 20);
    EXPECT_EQ(Ready(c.AddRubyTextTemplate), 3);
    // The one-copy bursts are made when first needed, from no pool.
    for (const auto* t : {&c.SkillLighting, &c.SkillUndoShot, &c.StartFx}) EXPECT_FALSE(ScenePool::HasPool(t->Get()));
}

TEST_F(EffectStartTest, HandsTheRecordWithTheScoreParentToTheSystemsGroupsAndTweens) {
    Start();
    // Both systems are dereferenced in the list below, so the test has to stop here if Start did
    // not create them.
    ASSERT_TRUE(Systems::HitPoint && Systems::Disable);
    // Each holder keeps its own copy of the record, so single fields are compared instead of
    // addresses. GeneralTween shares the pointer itself and is compared directly further down.
    for (const EffectConfig* held :
         {&Systems::HitPoint->GetEffectConfig(), &Systems::Disable->GetEffectConfig(),
          &Groups::As<ExploseEffectGroup>(Groups::ExploseEffect)->GetEffectConfig(),
          &Groups::As<ObsGroupNormal>(Groups::ObstacleNormal)->GetEffectConfig()}) {
        EXPECT_EQ(held->BrickBreak, config->BrickBreak);
        EXPECT_EQ(held->ExploseIdleHV, config->ExploseIdleHV);
        EXPECT_EQ(held->BonusExploseFx, config->BonusExploseFx);
        EXPECT_EQ(held->ScoreFxParent.Get(), scoreParent); // filled before anyone took a copy
    }
    EXPECT_EQ(GeneralTween::GetConfig(), config);
    GameObject* star = GameObject::Create("Star");
    // The fixture sets StarClearTime to 0.75, so this duration shows that the tween reads the
    // record it was given.
    EXPECT_FLOAT_EQ(GeneralTween::TweeningStarClear(star->transform()).Duration(), 0.75f);
}

TEST_F(EffectStartTest, TemplatesLackingTheirOwnPartsGetThem) {
    Start();
    // The fixture's templates are built without these components. They are looked for on the
    // templates, not on copies, because copies made later then carry them too.
    EXPECT_NE(config->WarningAlert->GetComponent<AlarmEffect>(), nullptr);
    EXPECT_NE(config->SpeedUp->GetComponent<ParticleAutoDestroy>(), nullptr);
    EXPECT_NE(config->LineDown->GetComponent<ParticleAutoDestroy>(), nullptr);
}

TEST_F(EffectStartTest, AnEmptyRecordShowsNothingAndBreaksNothing) {
    // The swap has to come before Start, which reads the record and passes it on. The fixture's
    // config still points to the filled record, so it is not used for counting here.
    effects->m_EffectConfig = std::make_shared<EffectConfig>();
    Start();
    for (GameEvent e : {GameEvent::SHOW_WARNING, GameEvent::SPEED_UP, GameEvent::MULTI_LINE_DOWN,
                        GameEvent::SKILL_ADD_BALLS, GameEvent::SKILL_LIGHTNING, GameEvent::SKILL_UNDO_SHOT,
                        GameEvent::START_AFTER_PREVIEW, GameEvent::TEST_SHOT_BALL})
        Raise(e);
    // Raised apart from the others because a ruby flight needs the counter as sender, plus a
    // starting point and an amount.
    Raise(GameEvent::EFFECT_RUBY, counter, {Vector3(0, 0, 0), 5});
    Frames(0.5);
    EXPECT_FALSE(effects->m_Warning);
    EXPECT_FALSE(effects->m_Lighting);
    EXPECT_TRUE(group->activeSelf()); // the flight still opens its group and shows the count
}

TEST_F(WarningTest, ASecondShowMakesNoSecondWarning) {
    Start();
    Raise(GameEvent::SHOW_WARNING);
    ASSERT_TRUE(effects->m_Warning);
    AlarmEffect* first = effects->m_Warning.Get();
    Raise(GameEvent::SHOW_WARNING);
    static_cast<IWarningEffect*>(effects)->ShowWarning(); // the board's own door does the same
    // The same address after three requests means the shown warning was kept, not returned and
    // taken out again.
    EXPECT_EQ(effects->m_Warning.Get(), first);
    EXPECT_EQ(Out(config->WarningAlert), 1);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(first->transform()->position().y, 0.5f + EffectController::WARNING_RAISE);
    EXPECT_GT(engine::Tweens::ActiveCount(), 0); // it flashes
}

TEST_F(WarningTest, EveryHideEventReturnsTheWarningAndLetsANewOneShow) {
    Start();
    for (GameEvent hide : {GameEvent::TEST_SHOT_BALL, GameEvent::SHOW_CONTINUE, GameEvent::CLICK_MENU,
                           GameEvent::CLIENT_DEAD_PVP, GameEvent::START_AFTER_PREVIEW}) {
        // Every round needs a fresh warning, because the hide event of the round before has
        // cleared m_Warning.
        Raise(GameEvent::SHOW_WARNING);
        ASSERT_TRUE(effects->m_Warning) << static_cast<int>(hide);
        Raise(hide);
        EXPECT_FALSE(effects->m_Warning) << static_cast<int>(hide);
        EXPECT_EQ(Out(config->WarningAlert), 0) << static_cast<int>(hide);
        // The count stays at one through all five rounds: the copy that came back is the one taken
        // out next. A new copy per round would raise it to two in the second.
        EXPECT_EQ(Ready(config->WarningAlert), 1) << static_cast<int>(hide);
    }
    Raise(GameEvent::TEST_SHOT_BALL); // nothing shown: nothing to hide
    static_cast<IWarningEffect*>(effects)->HideWarning();
    EXPECT_EQ(Ready(config->WarningAlert), 1);
    // The flashing tweens must end with the warning, or they would go on changing a copy that lies
    // in the pool.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(BurstTest, SpeedUpMakesANewCopyEachTimeThatGoesBackWhenItsParticlesEnd) {
    Start();
    Raise(GameEvent::SPEED_UP);
    Raise(GameEvent::SPEED_UP);
    // Both copies are out at once because no frame has passed between the two events. The pool
    // started empty, so both were newly made, and both are ready at the end.
    EXPECT_EQ(Out(config->SpeedUp), 2);
    GameObject* copy = OutCopy(config->SpeedUp);
    ASSERT_NE(copy, nullptr);
    // The template stands at (1.5, 9, 0.25) and the play area at y 0.5, so x and z survive and 9
    // gives way to 0.5.
    EXPECT_EQ(copy->transform()->position(), Vector3(1.5f, 0.5f, 0.25f)); // only y follows the play area
    EXPECT_TRUE(copy->GetComponent<engine::ParticleSystem>()->IsAlive());
    // A burst's particles live 0.2 s, so half a second covers their end and the copy's return.
    Frames(0.5);
    EXPECT_EQ(Out(config->SpeedUp), 0);
    EXPECT_EQ(Ready(config->SpeedUp), 2);
}

TEST_F(BurstTest, WithoutBallPlayLineDownAndAddBallShowAtXZero) {
    Start();
    Raise(GameEvent::MULTI_LINE_DOWN);
    GameObject* lineDown = OutCopy(config->LineDown);
    ASSERT_NE(lineDown, nullptr);
    // No object in this scene offers a launch point, so x falls back to zero. The height comes
    // from the bottom wall at -4 plus the effect's own raise.
    EXPECT_FLOAT_EQ(lineDown->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(lineDown->transform()->position().y, -4.0f + EffectController::LINE_DOWN_RAISE);
    Raise(GameEvent::SKILL_ADD_BALLS);
    ASSERT_TRUE(effects->m_AddBall);
    EXPECT_FLOAT_EQ(effects->m_AddBall->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(effects->m_AddBall->transform()->position().y, -4.0f + EffectController::ADD_BALL_RAISE);
    Frames(0.5);
    EXPECT_EQ(Out(config->LineDown), 0); // returned once finished
}

// Ball play's answer to where the next shot starts, as the ball controller gives it.
struct LaunchPointStub : engine::Component, ILaunchPointSource {
    std::optional<Vector3> NextLaunchPoint() const override { return next; }
    // Empty stands for a launch point that is not known yet, which is a different answer from a
    // point at x zero.
    std::optional<Vector3> next;
};

TEST_F(BurstTest, LineDownAndAddBallFollowTheNextLaunchPointOnceItIsSet) {
    auto* balls = GameObject::Create("Balls")->AddComponent<LaunchPointStub>();
    Start();
    Raise(GameEvent::SKILL_ADD_BALLS); // no launch point yet
    ASSERT_TRUE(effects->m_AddBall);
    EXPECT_FLOAT_EQ(effects->m_AddBall->transform()->position().x, 0.0f);
    balls->next = Vector3(-1.25f, -4.0f, 0);
    // Add-ball replays its one kept instance, so the new x shows that the position is worked out
    // again at each event, not just when the instance is made.
    Raise(GameEvent::SKILL_ADD_BALLS);
    EXPECT_FLOAT_EQ(effects->m_AddBall->transform()->position().x, -1.25f);
    Raise(GameEvent::MULTI_LINE_DOWN);
    GameObject* lineDown = OutCopy(config->LineDown);
    ASSERT_NE(lineDown, nullptr);
    EXPECT_FLOAT_EQ(lineDown->transform()->position().x, -1.25f);
}

TEST_F(BurstTest, SkillBurstsAreMadeOnceAndReplayedFromTheStart) {
    Start();
    struct Case {
        std::vector<GameEvent> events;
        // A pointer to member lets one loop read the controller's field afresh after each event,
        // so a replaced instance would be noticed.
        engine::Ref<engine::ParticleSystem> EffectController::*effect;
    };
    // Lightning is raised by two different events that must share one instance; the other two
    // effects repeat their own event.
    const Case cases[] = {
        {{GameEvent::SKILL_LIGHTNING, GameEvent::SKILL_LIGHTNING_BALL}, &EffectController::m_Lighting},
        {{GameEvent::SKILL_UNDO_SHOT, GameEvent::SKILL_UNDO_SHOT}, &EffectController::m_Undo},
        {{GameEvent::SKILL_ADD_BALLS, GameEvent::SKILL_ADD_BALLS}, &EffectController::m_AddBall},
    };
    for (const Case& c : cases) {
        Raise(c.events[0]);
        engine::ParticleSystem* first = (effects->*c.effect).Get();
        ASSERT_NE(first, nullptr);
        // Long enough for the burst of five to be emitted and short of the 0.2 s after which the
        // particles die.
        Frames(0.1);
        ASSERT_EQ(first->particleCount(), 5);
        // Three extra particles bring the count to eight. Zero right after the next event and five
        // one frame later then show a clear and a restart, not a continued effect.
        first->Emit(3);
        Raise(c.events[1]); // the same copy, cleared and played again
        EXPECT_EQ((effects->*c.effect).Get(), first);
        EXPECT_EQ(first->particleCount(), 0);
        EXPECT_TRUE(first->isPlaying());
        // The burst sits at time zero of the effect, so one frame after the restart brings out its
        // five particles.
        engine::Runtime::Step(FRAME);
        EXPECT_EQ(first->particleCount(), 5);
    }
    EXPECT_NE(effects->m_Lighting.Get(), effects->m_Undo.Get());
    EXPECT_FLOAT_EQ(effects->m_Lighting->transform()->position().y, 0.5f);
    EXPECT_FLOAT_EQ(effects->m_Undo->transform()->position().y, 0.5f);
}

TEST_F(BurstTest, StartAfterPreviewDuringTheTutorialHidesTheWarningButShowsNoStartBurst) {
    Start();
    Raise(GameEvent::SHOW_WARNING);
    // The rest depends on the tutorial still running. If it were done, the start burst would show
    // at the first event.
    ASSERT_FALSE(Systems::Tutorial->IsDoneTutorial()); // a first Level game
    Raise(GameEvent::START_AFTER_PREVIEW);
    EXPECT_FALSE(effects->m_Warning);
    EXPECT_FALSE(effects->m_Start);

    // The same event now shows the burst, so the tutorial state is what held it back, while the
    // hiding of the warning did not depend on it.
    Systems::Tutorial->EndTutorial();
    Raise(GameEvent::START_AFTER_PREVIEW);
    ASSERT_TRUE(effects->m_Start);
    EXPECT_TRUE(effects->m_Start->isPlaying());
    EXPECT_FLOAT_EQ(effects->m_Start->transform()->position().y, 0.5f);
}

TEST_F(EffectStartTest, TheAuthoredRecordPlaysEveryEffectWithoutAComplaint) {
    // Capturing begins before the record is loaded, so complaints from the loading count as well.
    engine::LogCapture log;
    effects->m_EffectConfig = EffectConfigLoader().Load();
    // Out finds a pool by its template, so config must point to the loaded record or the counts
    // below would ask about the fixture's templates.
    config = effects->m_EffectConfig;
    Start();
    // The balance already includes the 120 rubies raised below, so the counter climbs from 180 and
    // must end on 300.
    user.Ruby = 300;
    for (GameEvent e : {GameEvent::SHOW_WARNING, GameEvent::SPEED_UP, GameEvent::MULTI_LINE_DOWN,
                        GameEvent::SKILL_ADD_BALLS, GameEvent::SKILL_LIGHTNING, GameEvent::SKILL_UNDO_SHOT})
        Raise(e);
    Raise(GameEvent::EFFECT_RUBY, counter, {Vector3(-2, -3, 0), 120});
    EXPECT_TRUE(effects->m_Warning && effects->m_AddBall && effects->m_Lighting && effects->m_Undo);
    Systems::Tutorial->EndTutorial();
    // This event also hides the warning, which is why WarningAlert can be among the templates with
    // nothing out at the end.
    Raise(GameEvent::START_AFTER_PREVIEW);
    EXPECT_TRUE(effects->m_Start);
    // Four seconds cover the flight, the plus text and the sparkles, which stay for 2 s after each
    // landing.
    Frames(4.0);
    EXPECT_EQ(counterText->text(), "300");
    EXPECT_EQ(Out(config->SpeedUp) + Out(config->LineDown) + Out(config->RubyTemplate) + Out(config->EffectMergeRuby) +
                  Out(config->AddRubyTextTemplate) + Out(config->WarningAlert),
              0);
    // The services of the scene have their own say; what concerns the effects must be silent.
    for (const auto& line : log.Lines())
        for (const char* about : {"Effect", "Particle", "ScenePool", "Sprite", "Alarm"})
            if (line.level != engine::LogLevel::Info && line.text.find(about) != std::string::npos)
                ADD_FAILURE() << line.text;
}
