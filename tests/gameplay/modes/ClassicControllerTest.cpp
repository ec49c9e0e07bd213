/*
 * Plays the classic mode through its events and checks the rows it spawns, its warnings, the loss
 * and the continue. Build creates the controller, starts the scene and raises the new-game event,
 * which already spawns the first row. A next-turn event then moves the obstacles down one row and
 * spawns another at the top. Rows are drawn at random, so their make-up is checked against ranges
 * over several draws. Tests read the outcome from the controller's newest-row ids and from the
 * recorder's events.
 */
#include "gameplay/modes/ClassicController.h"

#include <algorithm>
#include <set>

#include "core/board/BoardComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/modes/ContinueConfig.h"
#include "tests/gameplay/modes/ModeScene.h"
#include "tests/support/RecordingSystems.h"

namespace {

using Nalvo2::ClassicController;
using Nalvo2::GameEvent;
using mode_test::ModeScene;

constexpr int ADD_BALL = 400;
constexpr int SQUARE = 0;
// The type ids NewRow counts as bonus items and as bricks. A type in neither set that is not
// ADD_BALL is missing from all its counts.
const std::set<int> BONUS{500, 100, 101, 102};
const std::set<int> NORMAL{0, 10, 11, 12, 13};

struct ClassicScene : ModeScene {
    void Build(int seed = 5) {
        classic = ModeScene::Build<ClassicController>();
        auto* holder = engine::GameObject::Create("ContinueEffects");
        for (int i = 0; i < 3; ++i) {
            auto* fx = engine::GameObject::Create("Continue " + std::to_string(i), holder->transform())
                           ->AddComponent<engine::ParticleSystem>();
            fx->Stop();
            effects.push_back(fx);
        }
        classic->m_ContinueEffect = holder;
        // Has to come before the start, because the first row is drawn from this seed while Build
        // is still running.
        classic->SetSeedSource(seed);
        Start();
        Raise(GameEvent::TEST_START_NEW);
    }
    void NextTurn() { Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{0, -3, 0}}); }
    // The live obstacles of the newest row, by type group.
    struct Row {
        int addBalls = 0, bonus = 0, normal = 0;
        std::vector<int> hitPoints;
    };
    Row NewRow() const {
        Row row;
        for (int id : classic->NewRowObsArr()) {
            // Id 0 marks an empty column.
            if (!id) continue;
            const int type = TypeOf(id);
            row.addBalls += type == ADD_BALL;
            row.bonus += BONUS.count(type) ? 1 : 0;
            if (NORMAL.count(type)) {
                ++row.normal;
                // Kept for bricks alone, so the number of entries equals normal.
                row.hitPoints.push_back(HitPoints(id));
            }
        }
        return row;
    }
    ClassicController* classic = nullptr;
    std::vector<engine::ParticleSystem*> effects;
};

TEST(ClassicController, FirstWaveEntersAtTheTopRowOfTheView) {
    ClassicScene s;
    s.Build();
    EXPECT_EQ(Nalvo2::Components::GameMode, Nalvo2::Mode::Classic);
    // The index names the wave to be spawned next: wave 1 is already on the board here.
    EXPECT_EQ(s.classic->WaveIndex(), 2);
    EXPECT_EQ(Nalvo2::Components::LevelTable->Rows, ClassicController::TOTAL_ROW);
    EXPECT_EQ(Nalvo2::Components::LevelTable->MaxRowView, ClassicController::TOTAL_ROW - 2);
    EXPECT_EQ(Nalvo2::Components::Board->totalColView, ClassicController::TOTAL_COLUMN);
    const auto ids = s.LiveIds();
    ASSERT_FALSE(ids.empty());
    for (int id : ids) EXPECT_EQ(s.Obs(id).Row, ClassicController::TOTAL_ROW - 2);
    const mode_test::Heard* log = s.recorder->Last(GameEvent::LOG_PLAY);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->sender.As<Nalvo2::Mode>(), Nalvo2::Mode::Classic);
    // Every column of the row is its obstacle's, or empty.
    const Nalvo2::LevelTableComponent& table = *Nalvo2::Components::LevelTable;
    for (int c = 0; c < ClassicController::TOTAL_COLUMN; ++c)
        EXPECT_EQ(table.GetObjID(ClassicController::TOTAL_ROW - 2, c), s.classic->NewRowObsArr()[static_cast<size_t>(c)]);
}

// The minimum and maximum counts are inclusive.
struct WaveCase {
    int wave;
    bool bonus;
    int minNormal, maxNormal, minDoubled, maxDoubled;
};

// Row {32, false, 4, 7, 1, 2} reads: wave 32 has no bonus item and four to seven bricks, one or
// two of them with 64 hit points instead of 32. An even wave number does not by itself bring a
// bonus: 30 has one and 32 has none.
const WaveCase WAVES[] = {
    {1, false, 3, 5, 0, 0},  {2, true, 3, 5, 0, 0},   {3, false, 3, 5, 0, 0},
    {10, true, 3, 6, 1, 1},  {11, false, 3, 6, 0, 0}, {30, true, 4, 7, 0, 0},
    {32, false, 4, 7, 1, 2}, {80, true, 8, 10, 0, 0}, {81, false, 8, 10, 2, 3},
};

class ClassicWaves : public testing::TestWithParam<WaveCase> {};

TEST_P(ClassicWaves, RowMakeUpFollowsTheWaveBands) {
    const WaveCase& c = GetParam();
    ClassicScene s;
    s.Build();
    // The row differs from draw to draw, so a single one could meet the limits by luck.
    for (int draw = 0; draw < 6; ++draw) {
        // Spawns a row for the given wave directly, which spares the test from playing all the
        // turns before it.
        s.classic->SpawnNewRow(c.wave);
        const ClassicScene::Row row = s.NewRow();
        EXPECT_EQ(row.addBalls, 1);
        EXPECT_EQ(row.bonus, c.bonus ? 1 : 0);
        EXPECT_GE(row.normal, c.minNormal);
        EXPECT_LE(row.normal, c.maxNormal);
        // A doubled brick is recognised by its hit points: in wave 10 the plain ones have 10 and
        // the doubled one has 20.
        const int doubled = static_cast<int>(std::count(row.hitPoints.begin(), row.hitPoints.end(), 2 * c.wave));
        EXPECT_EQ(static_cast<int>(std::count(row.hitPoints.begin(), row.hitPoints.end(), c.wave)) + doubled, row.normal)
            << "every brick has the wave's hit points, or twice that";
        EXPECT_GE(doubled, c.minDoubled);
        EXPECT_LE(doubled, c.maxDoubled);
        EXPECT_NE(s.TypeOf(s.classic->NewRowObsArr()[0]), ADD_BALL) << "the add-ball item never stays in column 0";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ClassicWaves, testing::ValuesIn(WAVES),
                         [](const auto& info) { return "Wave" + std::to_string(info.param.wave); });

TEST(ClassicController, SameSeedSameRows) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        ClassicScene s;
        s.Build(9);
        std::vector<int> types;
        // Types are compared, with -1 for an empty column, so the gaps must match as well.
        for (int id : s.classic->NewRowObsArr()) types.push_back(id ? s.TypeOf(id) : -1);
        if (run == 0) first = types;
        else EXPECT_EQ(types, first);
    }
}

TEST(ClassicController, WarnsPerObstacleAndLosesAfterTheWholeMove) {
    ClassicScene s;
    s.Build();
    // The second argument is the row. One turn takes the two bricks from row 2 to the warning row
    // 1 and the item from row 1 to row 0; the next turn takes the bricks to row 0, which is the
    // loss.
    const int a = s.Spawn(SQUARE, 2, -3, 5), b = s.Spawn(SQUARE, 2, 3, 5), item = s.Spawn(ADD_BALL, 1, 0, 0);
    s.NextTurn();
    EXPECT_EQ(s.recorder->Count(GameEvent::SHOW_WARNING), 2) << "one warning per obstacle reaching row 1";
    EXPECT_EQ(s.recorder->Count(GameEvent::SHOW_CONTINUE), 0);
    EXPECT_FALSE(s.Live(item)) << "an item reaching row 0 is retired without a loss";

    // An obstacle of the newest row, from column 0 or else column 1. It serves as a probe for
    // whether the top of the board has moved yet.
    const int top = s.classic->NewRowObsArr()[0] ? s.classic->NewRowObsArr()[0] : s.classic->NewRowObsArr()[1];
    int topRowAtLoss = -1;
    // The probe's row is read while the event is being raised. After the turn it would be the same
    // whether the loss came before or after the moves.
    s.recorder->onEvent = [&](GameEvent e) {
        if (e == GameEvent::SHOW_CONTINUE) topRowAtLoss = s.Obs(top).Row;
    };
    const int waveBefore = s.classic->WaveIndex();
    s.NextTurn();
    // Two bricks reach row 0 in this turn, yet the loss is raised once.
    EXPECT_EQ(s.recorder->Count(GameEvent::SHOW_CONTINUE), 1);
    EXPECT_EQ(s.Obs(a).Row, 0);
    EXPECT_EQ(topRowAtLoss, ClassicController::TOTAL_ROW - 3) << "the loss is raised after every obstacle moved";
    EXPECT_EQ(s.classic->WaveIndex(), waveBefore + 1) << "the next row is spawned after a loss too";
    const mode_test::Heard* loss = s.recorder->Last(GameEvent::SHOW_CONTINUE);
    EXPECT_TRUE(loss->sender.Is<ClassicController*>());
    EXPECT_TRUE(loss->param.empty());
    EXPECT_TRUE(s.Live(a) && s.Live(b));
}

TEST(ClassicController, ContinueDestroysObstaclesWithHitPointsInRowsZeroToTwo) {
    ClassicScene s;
    s.Build();
    // The names give the rows: 2 is the last one cleared and 3 the first one spared.
    const int r0 = s.Spawn(SQUARE, 0, -2, 3), r2 = s.Spawn(SQUARE, 2, 0, 3), r3 = s.Spawn(SQUARE, 3, 2, 3);
    const int item = s.Spawn(ADD_BALL, 1, 4, 0);
    s.Raise(GameEvent::CONTINUE_AFTER_LOSE, {Nalvo2::ContinueConfig{}});
    EXPECT_FALSE(s.Live(r0));
    EXPECT_FALSE(s.Live(r2));
    EXPECT_TRUE(s.Live(r3));
    EXPECT_TRUE(s.Live(item)) << "items in the cleared rows stay";
    for (engine::ParticleSystem* fx : s.effects) EXPECT_TRUE(fx->gameObject()->activeSelf());
}

TEST(ClassicController, SwitchingTheModeOffGivesTheBoardItsGridBack) {
    ClassicScene s;
    s.Build();
    EXPECT_EQ(Nalvo2::Components::Board->totalColView, ClassicController::TOTAL_COLUMN);
    // Deactivating the object is enough to restore the grid, with no event needed.
    s.classic->gameObject()->SetActive(false);
    EXPECT_EQ(Nalvo2::Components::Board->totalColView, 9);
    EXPECT_EQ(Nalvo2::Components::Board->totalRowView, 11);
}

TEST(ClassicController, TheFiftyTurnsMissionIsSetFromTheTurnThatSpawnsWaveFifty) {
    ClassicScene s;
    s.Build();
    glimmer_test::Journal journal;
    glimmer_test::InstallRecorders(journal);
    const std::string mission = "daily set complete50turnsClassicMode 1";
    for (int turn = 1; turn <= 50; ++turn) {
        // Cleared each turn, so a match can only come from the turn just played.
        journal.clear();
        s.NextTurn();
        const bool set = std::find(journal.begin(), journal.end(), mission) != journal.end();
        // After Build the next wave is 2, so turn n spawns wave n + 1 and turn 49 spawns wave 50.
        // Turn 50 must set the mission again.
        EXPECT_EQ(set, turn >= 49) << "turn " << turn;
    }
}

} // namespace
