/*
 * Checks that object templates become live game objects, and sprite recipes become sprites, with
 * their settings carried over. Two helpers make the sample data; the tests pass it through Build
 * for a new object, Get for a shared hidden prefab or SpriteFor for a sprite kept per recipe, then
 * read the settings back from the components. Objects, prefabs and runtime time are shared state,
 * so the fixture resets the runtime around each test.
 */
#include <gtest/gtest.h>

#include "engine/object/Instantiate.h"
#include "engine/object/Runtime.h"
#include "engine/object/World.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Two calls give equal contents in two separate objects, which lets a test tell a lookup by recipe
// object from a lookup by value.
std::shared_ptr<const SpriteRecipe> Box() {
    SpriteRecipe r;
    r.name = "Box";
    r.width = 120;
    r.height = 60;
    r.pixelsPerUnit = 60;
    r.border = {10, 20, 30, 5};
    return std::make_shared<const SpriteRecipe>(r);
}

std::shared_ptr<const ObjectTemplate> Brick() {
    ObjectTemplate t;
    t.name = "Brick";
    t.layer = 9;
    t.scale = {2, 2, 1};
    // Box() runs once here and the shadow below reuses its pointer, so both renderers must end up
    // with the same sprite.
    t.renderer = SpriteRendererRecipe{Box(), Color::red(), SpriteRendererRecipe::DrawMode::Sliced, {3, 1}, 7};
    ObjectTemplate anchor;
    anchor.name = "Anchor";
    anchor.position = {0.1f, 0.2f, 0};
    ObjectTemplate shadow;
    shadow.name = "Shadow";
    shadow.active = false;
    shadow.renderer = SpriteRendererRecipe{t.renderer->sprite};
    // The children are copied in, so both must be complete by now. Their order fixes the indexes
    // the tests use: 0 is the anchor, 1 the shadow.
    t.children = {anchor, shadow};
    return std::make_shared<const ObjectTemplate>(t);
}

// The object counts checked below hold only from a clean start, so a test must not inherit prefabs
// from the one before it.
struct PrefabsTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

} // namespace

TEST_F(PrefabsTest, SpritesComeFromTheirRecipesOncePerRecipe) {
    auto recipe = Box();
    SpritePtr sprite = RecipeSprites::SpriteFor(recipe);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(RecipeSprites::SpriteFor(recipe), sprite);
    EXPECT_NE(RecipeSprites::SpriteFor(Box()), sprite); // another recipe, even an equal one
    EXPECT_EQ(sprite->rect().size(), Vector2(120, 60));
    EXPECT_EQ(sprite->pixelsPerUnit(), 60.0f);
    EXPECT_EQ(sprite->border(), (SpriteBorder{10, 20, 30, 5}));
    // The sprite carries a key, and that key leads back to the same recipe object, not to an equal
    // copy.
    EXPECT_EQ(RecipeSprites::RecipeFor(sprite->recipe()), recipe);
    EXPECT_EQ(RecipeSprites::RecipeFor("nothing"), nullptr);
    EXPECT_EQ(RecipeSprites::SpriteFor(nullptr), nullptr);
}

TEST_F(PrefabsTest, ATemplateBuildsItsTreeWithItsParts) {
    // The temporary template is gone after this statement, so nothing checked below may depend on
    // it staying alive.
    GameObject* obj = Prefabs::Build(*Brick());
    EXPECT_EQ(obj->name(), "Brick");
    EXPECT_EQ(obj->layer(), 9);
    EXPECT_EQ(obj->transform()->localScale(), Vector3(2, 2, 1));
    auto* r = obj->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->drawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(r->size(), Vector2(3, 1));
    EXPECT_EQ(r->color(), Color::red());
    EXPECT_EQ(r->sortingOrder(), 7);
    ASSERT_EQ(obj->transform()->childCount(), 2);
    EXPECT_EQ(obj->transform()->GetChild(0)->localPosition(), Vector3(0.1f, 0.2f, 0));
    GameObject* shadow = obj->transform()->GetChild(1)->gameObject();
    // activeSelf is the object's own flag, so this sees the template's setting and not the state
    // of a parent.
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(shadow->GetComponent<SpriteRenderer>()->sprite(), r->sprite());
}

TEST_F(PrefabsTest, TextsBecomeInterfaceLabelsOrWorldTexts) {
    ObjectTemplate label;
    label.text = TextRecipe{TextRecipe::Space::Ui, 30, Color::yellow(), {90, 40}, "DejaVuSans-Bold", "12"};
    GameObject* ui = Prefabs::Build(label);
    // The kind of transform tells the two spaces apart: the cast succeeds for an interface label
    // and gives null for a world text.
    auto* rect = dynamic_cast<RectTransform*>(ui->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), Vector2(90, 40));
    ASSERT_NE(ui->GetComponent<Text>(), nullptr);
    EXPECT_EQ(ui->GetComponent<Text>()->fontSize(), 30);
    EXPECT_EQ(ui->GetComponent<Text>()->text(), "12");
    EXPECT_NE(ui->GetComponent<CanvasGroup>(), nullptr);

    // Only the space changes, so each difference in the second object comes from this setting
    // alone.
    label.text->space = TextRecipe::Space::World;
    GameObject* world = Prefabs::Build(label);
    EXPECT_EQ(dynamic_cast<RectTransform*>(world->transform()), nullptr);
    ASSERT_NE(world->GetComponent<TextMesh>(), nullptr);
    EXPECT_EQ(world->GetComponent<TextMesh>()->color(), Color::yellow());
}

TEST_F(PrefabsTest, APrefabIsBuiltOnceOutOfSightAndCopiesStartAsTheTemplateSays) {
    auto brick = Brick();
    GameObject* prefab = Prefabs::Get(brick);
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(Prefabs::Get(brick), prefab);
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_EQ(Prefabs::ObjectCount(), 4u); // holder, brick and its two children
    // The copy lands at the scene root, away from the holder, and so is active without further
    // calls. The shadow's own inactive flag must still be copied.
    GameObject* copy = Instantiate(prefab);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());
    // The reset drops the built objects, so neither prefab nor copy is touched after it; the same
    // template then has to be built again.
    Runtime::Reset(); // a new run builds anew
    EXPECT_EQ(Prefabs::ObjectCount(), 0u);
    EXPECT_NE(Prefabs::Get(brick), nullptr);
    EXPECT_EQ(Prefabs::Get(nullptr), nullptr);
}

TEST_F(PrefabsTest, AParticlePartBuildsAnEffectThatWakesWithItsOwnSettings) {
    ObjectTemplate fx;
    fx.name = "Burst";
    ParticlesRecipe p;
    p.duration = 0.5f;
    p.loop = false;
    p.lifetime = 0.25f;
    p.speed = 2.0f;
    p.size = {0.1f, 0.2f, 1.0f};
    p.size3D = true;
    p.color = Color::yellow();
    p.rate = 0.0f;
    // With a rate of 0, the nine particles of this burst are the only ones the effect emits.
    p.bursts = {{0.0f, 9}};
    p.sprite = Box();
    p.sortingOrder = 40;
    p.stopAction = ParticlesRecipe::StopAction::Disable;
    fx.particles = p;

    GameObject* obj = Prefabs::Build(fx); // an active scene root: it plays at once
    auto* ps = obj->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->main().duration, 0.5f);
    EXPECT_FALSE(ps->main().loop);
    EXPECT_EQ(ps->main().startSpeed, 2.0f);
    EXPECT_TRUE(ps->main().startSize3D);
    EXPECT_EQ(ps->main().startSizeY, 0.2f);
    EXPECT_EQ(ps->main().startColor, Color::yellow());
    EXPECT_EQ(ps->main().stopAction, ParticleSystemStopAction::Disable);
    EXPECT_EQ(ps->emission().rateOverTime, 0.0f);
    EXPECT_EQ(ps->sortingOrder(), 40);
    EXPECT_EQ(ps->sprite(), RecipeSprites::SpriteFor(p.sprite));
    EXPECT_TRUE(ps->isPlaying());

    // The burst, its particles' end, and the stop action the recipe chose.
    Runtime::Step(0.1);
    // At 0.1 s the burst at 0 has fired and the lifetime of 0.25 s is not over, so all nine are
    // alive.
    EXPECT_EQ(ps->particleCount(), 9);
    EXPECT_EQ(ps->particles().front().size, Vector3(0.1f, 0.2f, 1.0f));
    // Six more steps reach 0.7 s, past the 0.5 s cycle and the last particle. The loop ends early
    // once the stop action disables the object, and the bound keeps it finite if that does not
    // happen.
    for (int i = 0; i < 6 && obj->activeSelf(); ++i) Runtime::Step(0.1);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(ps->IsAlive());

    // The template holds its own copy of p, so the change has to go through fx.particles.
    fx.particles->playOnAwake = false;
    GameObject* quiet = Prefabs::Build(fx);
    EXPECT_FALSE(quiet->GetComponent<ParticleSystem>()->isPlaying()); // no waking on the defaults
}
