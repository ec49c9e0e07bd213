/*
 * Drives the hit point system over real component records and checks what one hit changes: the
 * obstacle's value, the level's total, label, picture, score and effects. Obstacles are registered
 * under their instance id in the shared component maps, and the system is then called with that
 * id. Kills raise the score and spawn pooled break effects, blast looks or score pop-ups, so tests
 * that follow an effect to its end run frames and count the copies still out. Recording systems
 * write calls into a journal, and the fixture rebuilds the shared state before each test.
 */
#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "core/grid/LevelTableComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/pool/ParticleAutoDestroy.h"
#include "core/pool/ScenePool.h"
#include "core/systems/Systems.h"
#include "engine/object/Runtime.h"
#include "engine/object/World.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/RecordingSystems.h"

using namespace Nalvo2;
using engine::GameObject;

namespace {

constexpr double FRAME = 1.0 / 64; // exact in binary, so waits of 1/8 s end on a frame

// One recipe for each band index from 0 to 10. Names and widths differ, so the pictures can be
// told apart when they are compared.
std::shared_ptr<SpriteHitPointData> Pictures() {
    auto data = std::make_shared<SpriteHitPointData>();
    for (int i = 0; i < 11; ++i) {
        auto recipe = std::make_shared<engine::SpriteRecipe>();
        recipe->name = "band " + std::to_string(i);
        recipe->width = 10 + i;
        data->sprites.push_back(recipe);
    }
    return data;
}

// Makes a pooled template that is switched off and does not loop. Emission lasts 0.2 s and the
// last particle lives another 0.2 s, so a copy is finished after about 0.4 s. The tests wait 30
// frames for it, which is 0.47 s.
GameObject* Effect(const char* name) {
    GameObject* obj = GameObject::Create(name);
    obj->SetActive(false);
    auto* particles = obj->AddComponent<engine::ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 0.2f;
    particles->main().startLifetime = 0.2f;
    ScenePool::CreatePool(obj);
    return obj;
}

// Holds the world that a test needs: maps, level table, label pool and effect templates. The
// templates are filled in and pooled before the config is handed to the system, and a test that
// changes the config afterwards hands it over again.
struct HitPointSystemTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Tweens::Init();
        Systems::Init();
        Components::Init();
        glimmer_test::InstallRecorders(journal);
        Components::LevelTable = std::make_shared<LevelTableComponent>(10, 9);
        labelPrefab = GameObject::Create("Label", std::make_unique<engine::RectTransform>());
        labelPrefab->AddComponent<engine::Text>();
        labelPrefab->AddComponent<engine::CanvasGroup>();
        ScenePool::CreatePool(labelPrefab);
        config.BrickBreak = Effect("BrickBreak");
        config.ExploseV = Effect("ExploseV");
        config.ScoreFxTemplate = GameObject::Create("Score");
        config.ScoreFxTemplate->SetActive(false);
        config.ScoreFxTemplate->AddComponent<engine::TextMesh>();
        ScenePool::CreatePool(config.ScoreFxTemplate.Get());
        config.ScoreFxTime = 0.25f;
        hp().SetEffectConfig(config);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    HitPointSystem& hp() { return *Systems::HitPoint; }

    // Registers a living obstacle with all the records that damage touches and returns its id. The
    // renderer starts without a picture, so a picture seen later was set by the system. With
    // explosive set it also gets a blast record, whose vertical type leads to the ExploseV
    // template.
    int Obstacle(int hitPoints, bool explosive = false) {
        GameObject* obj = GameObject::Create("brick");
        auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
        const int id = obj->GetInstanceID();
        Components::MapIsDisable->Add(id, std::make_shared<IsDisableComponent>(false));
        Components::MapObstacle->Add(id, std::make_shared<ObstacleComponent>(2, 0, 1, 1));
        Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj->transform()));
        Components::MapIsActive->Add(id, std::make_shared<IsActiveComponent>(obj, true));
        Components::MapHitPoint->Add(id, std::make_shared<HitPointComponent>(hitPoints, pictures, renderer));
        Components::MapText->Add(id, std::make_shared<UITextComponent>(ScenePool::Spawn(labelPrefab)));
        if (explosive)
            Components::MapExplose->Add(
                id, std::make_shared<ExploseComponent>(nullptr, nullptr, nullptr, LaserType::Verticle));
        // The total is kept by hand here because damage is subtracted from it. Without this line
        // the expected totals would not start from the sum of the obstacles.
        Components::LevelTable->totalHP += hitPoints;
        return id;
    }

    int Value(int id) const { return Components::MapHitPoint->Get(id).Value; }
    std::string Label(int id) const { return Components::MapText->Get(id).Value->text(); }
    float LabelAlpha(int id) const { return Components::MapText->Get(id).SubCanvas->alpha(); }
    // Compared by pointer with what the renderer shows, so this relies on SpriteFor giving the
    // same sprite for the same recipe each time.
    engine::SpritePtr Picture(int index) const { return engine::RecipeSprites::SpriteFor(pictures->sprites[index]); }
    engine::SpritePtr Shown(int id) const { return Components::MapHitPoint->Get(id).Renderer->sprite(); }

    glimmer_test::Journal journal;
    std::shared_ptr<SpriteHitPointData> pictures = Pictures();
    GameObject* labelPrefab = nullptr;
    EffectConfig config;
};

} // namespace

// The total goes from 43 to 18 with the first hit and to 15 with the second. Subtracting the full
// 5 from an obstacle with 3 points left would give 13, and the total would no longer match the
// board.
TEST_F(HitPointSystemTest, TheTotalLosesWhatTheObstacleReallyLost) {
    const int a = Obstacle(3), b = Obstacle(40);
    ASSERT_EQ(Components::LevelTable->totalHP, 43);
    hp().TakeDamage(b, 25); // a survivor: label and picture follow
    EXPECT_EQ(Components::LevelTable->totalHP, 18);
    EXPECT_EQ(Label(b), "15");
    // The 15 points left are below 20, the start of band 1, so the picture is number 0.
    EXPECT_EQ(Shown(b), Picture(0));
    hp().TakeDamage(a, 5); // 3 lost, not 5
    EXPECT_EQ(Value(a), 0);
    EXPECT_EQ(Components::LevelTable->totalHP, 15);
    EXPECT_FALSE(hp().IsAlive(a));
    EXPECT_EQ(hp().ScoreTotal(), 10); // scored once
    EXPECT_EQ(LabelAlpha(a), 0.0f);
    EXPECT_EQ(ScenePool::CountSpawned(config.BrickBreak.Get()), 1);
    engine::Runtime::Steps(30, FRAME); // the break effect returns itself when it has played
    EXPECT_EQ(ScenePool::CountSpawned(config.BrickBreak.Get()), 0);
}

TEST_F(HitPointSystemTest, APictureChangesOnlyWhenTheBandDoes) {
    const int id = Obstacle(120);
    hp().SetHP(id, 151);
    EXPECT_EQ(Shown(id), Picture(10));
    // On a normal board the bands from 20 to 99 are ten points wide, so 55 falls in 50 to 59,
    // which is index 4.
    hp().SetHP(id, 55);
    EXPECT_EQ(Shown(id), Picture(4));
    EXPECT_EQ(Label(id), "55");
    // The board kind is looked up at each change, so the switch works on an obstacle that already
    // exists. On a normal board 270 would show picture 10; here the cycle has come round to 1.
    Components::Level->isEndlessBall = true;
    hp().SetHP(id, 270);
    EXPECT_EQ(Shown(id), Picture(1));
    hp().SetHP(id, 0);
    EXPECT_EQ(LabelAlpha(id), 0.0f);
    EXPECT_EQ(hp().ScoreTotal(), 0); // setting is not scoring
}

// The value and the total drop at once, while the label follows step by step. Half of 7 leaves
// 3.5, floored to 3, so 4 points are lost and the label needs four steps.
TEST_F(HitPointSystemTest, LightningKeepsTheFloorAndCountsTheLabelDown) {
    struct Skill : engine::Component {};
    Skill* skill = GameObject::Create("Skill")->AddComponent<Skill>();
    const int id = Obstacle(7);
    hp().TakeDamageByPercent(id, 0.5f, skill);
    EXPECT_EQ(Value(id), 3); // floor of 3.5
    EXPECT_EQ(Components::LevelTable->totalHP, 3);
    // Read right after the hit: the label still says 7 although the value is already 3.
    std::vector<std::pair<std::string, long>> shown{{Label(id), 0}};
    // Runs for one second, twice the length of the count-down, so a number shown after the final 3
    // would also be caught.
    for (long frame = 1; frame <= 64; ++frame) {
        engine::Runtime::Step(FRAME);
        if (Label(id) != shown.back().first) shown.emplace_back(Label(id), frame);
    }
    // 0.5 s over four steps: a new number every 1/8 s (8 frames).
    const std::vector<std::pair<std::string, long>> want{{"7", 0}, {"6", 8}, {"5", 16}, {"4", 24}, {"3", 32}};
    EXPECT_EQ(shown, want);
    EXPECT_EQ(hp().ScoreTotal(), 0);
}

TEST_F(HitPointSystemTest, LightningEdgeCases) {
    struct Skill : engine::Component {};
    Skill* skill = GameObject::Create("Skill")->AddComponent<Skill>();
    const int tenth = Obstacle(10), none = Obstacle(6), all = Obstacle(4);
    hp().TakeDamageByPercent(tenth, 0.1f, skill);
    // 0.1f is a little more than a tenth. Worked out in double precision, the rest would be
    // 8.99999998 and its floor 8, so this case guards the precision and order of the calculation
    // as well as the rounding.
    EXPECT_EQ(Value(tenth), 9);
    hp().TakeDamageByPercent(none, 0.0f, skill); // nothing taken: no count-down to run
    EXPECT_EQ(Value(none), 6);
    EXPECT_EQ(Label(none), "6");
    hp().TakeDamageByPercent(all, 1.0f, skill);
    EXPECT_EQ(Value(all), 0);
    // Only the obstacle that lost everything counts as a kill, so the score is that of a single
    // first kill.
    EXPECT_EQ(hp().ScoreTotal(), 10);
    // Of the 20 points placed, 9 + 6 + 0 are left.
    EXPECT_EQ(Components::LevelTable->totalHP, 15);
    // The board cleared during a count-down: the routine stops without its label.
    const int cleared = Obstacle(20);
    hp().TakeDamageByPercent(cleared, 0.5f, skill);
    // The hit has already started a count-down from 20 to 10, so the records disappear while it is
    // still running.
    Components::Remove(cleared);
    // 40 frames are 0.625 s, longer than the 0.5 s count-down. There is nothing to compare: the
    // routine only has to survive the missing label.
    engine::Runtime::Steps(40, FRAME);
}

TEST_F(HitPointSystemTest, TheNthKillOfATurnScoresTenTimesN) {
    std::vector<int> raised, totals;
    hp().OnRaiseScore = [&](int s) { raised.push_back(s); };
    hp().OnTotalScore = [&](int s) { totals.push_back(s); };
    // Each obstacle has one point and dies at once. The four kills raise 10, 20, 30 and 40, and
    // the callbacks receive both the single score and the running total of 100.
    for (int i = 0; i < 4; ++i) hp().TakeDamage(Obstacle(1), 1);
    EXPECT_EQ(raised, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(totals, (std::vector<int>{10, 30, 60, 100}));
    // A new turn sets the kill count back but keeps the total: the next kill is worth 10 again and
    // brings 100 to 110.
    hp().NewTurn();
    hp().TakeDamage(Obstacle(1), 1);
    EXPECT_EQ(raised.back(), 10);
    EXPECT_EQ(hp().ScoreTotal(), 110);
    // The argument is the total to go back to, not an amount to take off: 110 becomes 60, not 50.
    hp().OnUndoScore(60);
    EXPECT_EQ(hp().ScoreTotal(), 60);
    EXPECT_EQ(hp().ScoreTmp(), 10);
    hp().StartNew();
    EXPECT_EQ(hp().ScoreTotal(), 0);
}

TEST_F(HitPointSystemTest, PopUpsShowOnlyInLevelAndOneHundredBalls) {
    struct Case {
        Mode mode;
        int popups;
    };
    for (Case c : {Case{Mode::Level, 1}, Case{Mode::OneHundred, 1}, Case{Mode::Classic, 0}, Case{Mode::Rapid, 0}}) {
        hp().GameMode = c.mode;
        // The mode is held in two places, in the system and in the shared components, and both are
        // set so that they agree whichever one is read.
        Components::GameMode = c.mode;
        // Cleared before the kill, so the first journal entry belongs to this mode and not to the
        // one before.
        journal.clear();
        const int id = Obstacle(1);
        hp().TakeDamage(id, 1);
        EXPECT_EQ(ScenePool::CountSpawned(config.ScoreFxTemplate.Get()), c.popups) << static_cast<int>(c.mode);
        const bool mission = !journal.empty() && journal[0] == "daily earn15000PointIn100BallslMode 10";
        EXPECT_EQ(mission, c.mode == Mode::OneHundred) << static_cast<int>(c.mode);
        // 20 frames are 0.3125 s, a little longer than the pop-up's 0.25 s. No tween may be left
        // running afterwards, or it would go on moving a copy that is back in the pool.
        engine::Runtime::Steps(20, FRAME); // the pop-up plays out and goes back to its pool
        EXPECT_EQ(ScenePool::CountSpawned(config.ScoreFxTemplate.Get()), 0);
        EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
        // Without a new turn the second mode's kill would be worth 20, and the mission entry,
        // which ends in 10, would not match.
        hp().NewTurn();
    }
}

TEST_F(HitPointSystemTest, APopUpShowsItsScoreRisingAndFading) {
    GameObject* parent = GameObject::Create("ScoreParent");
    config.ScoreFxParent = parent;
    config.ScoreYPosDes = 1.0f;
    // The parent and the height to rise were changed after SetUp, so the config is handed over
    // again.
    hp().SetEffectConfig(config);
    hp().GameMode = Mode::Level;
    hp().TakeDamage(Obstacle(1), 1);
    const int second = Obstacle(1);
    Components::MapTransform->Get(second).Value->SetPosition({2, 3, 0});
    hp().TakeDamage(second, 1);
    ASSERT_EQ(parent->transform()->childCount(), 2);
    // The second kill's pop-up is the second child. It shows 20 because it is the second kill of
    // the same turn, and it starts at the place the obstacle was moved to.
    engine::Transform* popup = parent->transform()->GetChild(1);
    auto* text = popup->gameObject()->GetComponent<engine::TextMesh>();
    EXPECT_EQ(text->text(), "20");
    EXPECT_FLOAT_EQ(text->color().a, 0.8f);
    EXPECT_EQ(popup->position(), engine::Vector3(2, 3, 0));
    EXPECT_EQ(popup->localScale(), engine::Vector3::one()) << "at its true size from the start, never squashed";
    // 8 frames are 0.125 s of the 0.25 s. Only the direction of the movement and of the fade is
    // checked, so the tests do not depend on the easing curve.
    engine::Runtime::Steps(8, FRAME); // half way
    EXPECT_EQ(popup->localScale(), engine::Vector3::one());
    EXPECT_GT(popup->position().y, 3.0f);
    EXPECT_LT(text->color().a, 0.8f);
    engine::Runtime::Steps(12, FRAME);
    EXPECT_EQ(ScenePool::CountSpawned(config.ScoreFxTemplate.Get()), 0);
}

TEST_F(HitPointSystemTest, AnExplosiveDiesWithItsBlastLookAndTheOldLookGoesBack) {
    const int id = Obstacle(2, true);
    ExploseComponent& explose = Components::MapExplose->Get(id);
    // Shows the look while the obstacle is still alive, so that its death finds a copy already out
    // and has to replace it.
    hp().ShowBreakFX(id);
    ASSERT_TRUE(explose.ObjFX);
    engine::GameObject* first = explose.ObjFX.Get();
    hp().TakeDamage(id, 2); // dies: the look again, the first copy returned before it is replaced
    ASSERT_TRUE(explose.ObjFX);
    EXPECT_NE(explose.ObjFX.Get(), first);
    EXPECT_TRUE(ScenePool::IsPooled(first));
    EXPECT_EQ(ScenePool::CountSpawned(config.ExploseV.Get()), 1); // one copy out, kept by the record
    EXPECT_TRUE(explose.ObjFX->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(ScenePool::CountSpawned(config.BrickBreak.Get()), 0); // no break effect for an explosive
}

// Of 5 + 7 + 11 = 23 points, the 7 are left out, although the retired obstacle still has its
// records and its points. The disable flag alone decides.
TEST_F(HitPointSystemTest, CountsSkipRetiredObstacles) {
    const int a = Obstacle(5), b = Obstacle(7);
    Obstacle(11);
    Components::MapIsDisable->Get(b).Value = true;
    EXPECT_EQ(hp().GetTotalObstacleHitPoint(), 16);
    EXPECT_EQ(hp().GetCountObstacleRemain(), 2);
    EXPECT_TRUE(hp().IsAlive(a));
    EXPECT_FALSE(hp().IsAlive(12345)); // no hit points at all
}

// The break is authored for a one-unit brick in white: each copy takes the broken brick's colour
// and size, and a copy played again for another brick takes that one's.
TEST_F(HitPointSystemTest, ABreakTakesTheBrokenBricksColourAndSize) {
    // The flash and the shard values are set on the template after its pool was made, with alphas
    // below 1 so that it shows which parts of the colour a copy keeps.
    auto* flash = config.BrickBreak->AddComponent<engine::SpriteRenderer>();
    flash->SetColor(engine::Color::white().WithAlpha(0.7f));
    auto& shards = config.BrickBreak->GetComponent<engine::ParticleSystem>()->main();
    shards.startSize = 0.3f;
    shards.startSpeed = 2.0f;
    shards.startColor = engine::Color::white().WithAlpha(0.9f);
    hp().SetEffectConfig(config);
    struct Case {
        engine::Color fill;
        engine::Vector2 size;
    };
    for (Case c : {Case{{0.95f, 0.8f, 0.29f, 1}, {0.5f, 0.5f}}, Case{{0.23f, 0.24f, 0.78f, 1}, {1.5f, 0.5f}}}) {
        const int id = Obstacle(1);
        auto recipe = std::make_shared<engine::SpriteRecipe>();
        recipe->name = "brick " + std::to_string(c.fill.b);
        recipe->fill = c.fill;
        engine::SpriteRenderer& brick = *Components::MapHitPoint->Get(id).Renderer;
        brick.SetSprite(engine::RecipeSprites::SpriteFor(recipe));
        brick.SetDrawMode(engine::SpriteDrawMode::Sliced);
        // The size is set on the renderer and the object's scale is left alone, so the break has
        // to take its measure from the renderer.
        brick.SetSize(c.size);
        hp().TakeDamage(id, 1);

        // Exactly one copy may be playing. This also shows that the copy from the previous row has
        // gone back before this one is examined.
        const auto played = engine::World::Current().FindObjectsOfType<ParticleAutoDestroy>();
        ASSERT_EQ(played.size(), 1u) << c.fill.b;
        engine::GameObject& copy = *played[0]->gameObject();
        const auto& main = copy.GetComponent<engine::ParticleSystem>()->main();
        // Red, green and blue come from the brick and the alpha of 0.9 from the template.
        EXPECT_EQ(main.startColor, recipe->fill.WithAlpha(0.9f)) << c.fill.b;
        // Both bricks have a smaller side of 0.5, so both rows expect 0.15. The factor has to be
        // applied to the template's 0.3: applied to a copy already scaled for the first brick, it
        // would give 0.075 in the second row.
        EXPECT_FLOAT_EQ(main.startSize, 0.3f * 0.5f) << "shards sized to the brick's smaller side";
        EXPECT_FLOAT_EQ(main.startSpeed, 2.0f * 0.5f);
        EXPECT_FLOAT_EQ(copy.transform()->localScale().x, c.size.x) << "the flash covers the brick";
        EXPECT_FLOAT_EQ(copy.transform()->localScale().y, c.size.y);
        const engine::Color lit = copy.GetComponent<engine::SpriteRenderer>()->color();
        EXPECT_GT(lit.r + lit.g + lit.b, recipe->fill.r + recipe->fill.g + recipe->fill.b) << "a flash lighter than the brick";
        engine::Runtime::Steps(30, FRAME); // faded out and given back before the next break
        EXPECT_FLOAT_EQ(copy.GetComponent<engine::SpriteRenderer>()->color().a, 0.0f);
        EXPECT_EQ(ScenePool::CountSpawned(config.BrickBreak.Get()), 0);
    }
}
