// The authored effect record: every template it names is there, reads without a fault and
// builds into something the effect that takes it can play.
#include <gtest/gtest.h>

#include "core/effect_controller/EffectConfigLoader.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace Nalvo2;
using engine::GameObject;

namespace {

bool HasParticles(const engine::Ref<GameObject>& t) {
    return t && t->GetComponentInChildren<engine::ParticleSystem>(true) != nullptr;
}

} // namespace

TEST(EffectConfigContentTest, EveryTemplateLoadsAndCarriesWhatItsEffectPlays) {
    engine::Runtime::Reset();
    engine::LogCapture log;
    auto c = EffectConfigLoader().Load();
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;

    // The bursts that are played, replayed or returned when their particles end.
    for (const auto* t : {&c->SpeedUp, &c->LineDown, &c->SkillAddBall, &c->SkillLighting, &c->SkillUndoShot,
                          &c->StartFx, &c->BonusExploseFx, &c->BrickBreak, &c->LaserBreak, &c->CDBreak,
                          &c->BlackHole, &c->WhiteHole, &c->EffectMergeRuby, &c->ExploseA, &c->ExploseH,
                          &c->ExploseV, &c->ExploseHV})
        EXPECT_TRUE(HasParticles(*t)) << (*t ? (*t)->name() : "missing");
    for (const auto* t : {&c->ExploseIdleA, &c->ExploseIdleH, &c->ExploseIdleV, &c->ExploseIdleHV, &c->RubyTemplate})
        EXPECT_TRUE(*t && (*t)->GetComponent<engine::SpriteRenderer>()) << (*t ? (*t)->name() : "missing");

    // The blast looks place their lines and burst by child: H and V have the burst as child 1,
    // HV its two lines and then the burst.
    ASSERT_TRUE(c->ExploseV && c->ExploseH && c->ExploseHV);
    for (const auto* t : {&c->ExploseV, &c->ExploseH})
        EXPECT_TRUE((*t)->transform()->GetChild(1)->gameObject()->GetComponent<engine::ParticleSystem>());
    ASSERT_EQ(c->ExploseHV->transform()->childCount(), 3);
    EXPECT_TRUE(c->ExploseHV->transform()->GetChild(2)->gameObject()->GetComponent<engine::ParticleSystem>());

    // The warning strip pulses its own sprite and blinks the sprites of its children.
    ASSERT_TRUE(c->WarningAlert);
    EXPECT_TRUE(c->WarningAlert->GetComponent<engine::SpriteRenderer>());
    ASSERT_GT(c->WarningAlert->transform()->childCount(), 0);
    for (int i = 0; i < c->WarningAlert->transform()->childCount(); ++i)
        EXPECT_TRUE(c->WarningAlert->transform()->GetChild(i)->gameObject()->GetComponent<engine::SpriteRenderer>());

    ASSERT_TRUE(c->ScoreFxTemplate && c->AddRubyTextTemplate);
    EXPECT_TRUE(c->ScoreFxTemplate->GetComponentInChildren<engine::TextMesh>(true));
    EXPECT_TRUE(c->AddRubyTextTemplate->GetComponent<engine::Text>());
    EXPECT_TRUE(c->AddRubyTextTemplate->GetComponent<engine::CanvasGroup>()); // what the "+N" fades
    EXPECT_GT(c->velocityRubyMove, 0.0f);
    engine::Runtime::Reset();
}
