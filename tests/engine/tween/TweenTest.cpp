// Single tweens: what each kind moves, start values, eases, delay, time scale and callbacks.
#include <functional>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {
// Names the one component a case looks at, so that tweens of position, scale and rotation can
// share a table of plain floats.
enum class Read { X, Y, LocalX, LocalY, ScaleX, ScaleY, ScaleZ, Angle, LocalAngle };

float ReadBack(const Transform* t, Read r) {
    switch (r) {
    case Read::X: return t->position().x;
    case Read::Y: return t->position().y;
    case Read::LocalX: return t->localPosition().x;
    case Read::LocalY: return t->localPosition().y;
    case Read::ScaleX: return t->localScale().x;
    case Read::ScaleY: return t->localScale().y;
    case Read::ScaleZ: return t->localScale().z;
    case Read::Angle: return t->eulerZ();
    case Read::LocalAngle: return t->localEulerZ();
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return 0;
}
} // namespace

TEST_F(TweenTest, TransformTweensReachTheirEndAndPassHalfwayLinearly) {
    using Make = std::function<Tween(Transform*)>;
    // Half and end are the values expected after 0.5 s and 1 s of a linear run. Cases named
    // "keeps" read a component that the tween must leave alone, so both numbers are its start
    // value.
    struct Case {
        const char* name;
        Make make;
        Read read;
        float half, end;
    };
    // Every transform starts at local (1, 2, 3), scale (1, 1, 1), rotation 350, under a parent at (10, 0).
    const Case cases[] = {
        {"Move", [](Transform* t) { return Tweens::Move(t, {13, 4, 3}, 1); }, Read::X, 12, 13},
        {"MoveLocal", [](Transform* t) { return Tweens::MoveLocal(t, {5, 2, 3}, 1); }, Read::LocalX, 3, 5},
        {"MoveX keeps y", [](Transform* t) { return Tweens::MoveX(t, 15, 1); }, Read::Y, 2, 2},
        {"MoveY", [](Transform* t) { return Tweens::MoveY(t, 6, 1); }, Read::Y, 4, 6},
        {"MoveLocalX", [](Transform* t) { return Tweens::MoveLocalX(t, -1, 1); }, Read::LocalX, 0, -1},
        {"MoveLocalY", [](Transform* t) { return Tweens::MoveLocalY(t, 0, 1); }, Read::LocalY, 1, 0},
        {"Scale", [](Transform* t) { return Tweens::Scale(t, {3, 5, 1}, 1); }, Read::ScaleY, 3, 5},
        {"Scale uniform", [](Transform* t) { return Tweens::Scale(t, 2.0f, 1); }, Read::ScaleZ, 1.5f, 2},
        {"ScaleX", [](Transform* t) { return Tweens::ScaleX(t, 0, 1); }, Read::ScaleX, 0.5f, 0},
        {"ScaleY keeps x", [](Transform* t) { return Tweens::ScaleY(t, 3, 1); }, Read::ScaleX, 1, 1},
        // The shorter way from 350 to 10 passes through 0.
        {"Rotate shortest", [](Transform* t) { return Tweens::Rotate(t, 10, 1); }, Read::Angle, 0, 10},
        {"RotateLocal shortest", [](Transform* t) { return Tweens::RotateLocal(t, 300, 1); }, Read::LocalAngle, 325,
         300},
        // A relative turn goes the given way however far: 350 - 720 passes 350 - 360 and ends on 350 again.
        {"Rotate relative", [](Transform* t) { return Tweens::Rotate(t, -720, 1).SetRelative(); }, Read::Angle, 350,
         350},
        {"MoveLocal relative", [](Transform* t) { return Tweens::MoveLocal(t, {0, -2, 0}, 1).SetRelative(); },
         Read::LocalY, 1, 0},
    };
    for (const Case& c : cases) {
        Transform* parent = NewTransform("parent");
        // The offset makes world and local x differ: local 1 is world 11, so Move to 13 passes 12
        // halfway, while MoveLocal to 5 passes 3. Mixing up the two spaces would show at once.
        parent->SetPosition({10, 0, 0});
        Transform* t = NewTransform("t", parent);
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalEulerZ(350);
        // The ease is set here for each case, since the default one isn't linear and would miss
        // the halfway values.
        Tween tween = c.make(t).SetEase(Ease::Linear);
        Step(0.25, 2);
        EXPECT_NEAR(ReadBack(t, c.read), c.half, 1e-3f) << c.name;
        Step(0.25, 2);
        EXPECT_NEAR(ReadBack(t, c.read), c.end, 1e-3f) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, RelativeTurnPassesThroughEveryAngleOnTheWay) {
    Transform* t = NewTransform();
    t->SetEulerZ(30);
    Tweens::Rotate(t, -90, 1).SetRelative().SetEase(Ease::Linear);
    Step(0.5);
    // Halfway the turn is 30 - 45 = -15, which reads back as 345 because angles are reported
    // within one turn. The end, 30 - 90 = -60, likewise reads as 300.
    EXPECT_NEAR(t->eulerZ(), 345, 1e-3f);
    Step(0.5);
    EXPECT_NEAR(t->eulerZ(), 300, 1e-3f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Transform* t = NewTransform();
    Tween tween = Tweens::MoveLocalX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    t->SetLocalPosition({6, 0, 0}); // moved during the delay: the tween starts from here
    // The two steps use up the 0.5 s delay exactly, so the tween stands at its very start and x is
    // still the 6 set meanwhile.
    Step(0.25);
    EXPECT_EQ(t->localPosition().x, 6.0f);
    // Halfway from 6 to 10 is 8. A start value taken when the tween was made would have been 0 and
    // given 5 here.
    Step(0.5);
    EXPECT_NEAR(t->localPosition().x, 8.0f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    Step(0.5);
    EXPECT_EQ(t->localPosition().x, 10.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCurvesSpanTheirKeys) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Tweens::MoveLocalX(a, 1, 1);
    // The curve's time runs from 0 to its last key (2) over the tween's one second.
    Tweens::MoveLocalX(b, 10, 1).SetEase(AnimationCurve::Linear(0, 0, 2, 0.5f));
    Step(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(a->localPosition().x, 0.75f, 1e-5f);
    // Half the tween is curve time 1, where the line from 0 to 0.5 reads 0.25, so x is 10 * 0.25 =
    // 2.5. At the last key it reads 0.5, which gives 5.
    EXPECT_NEAR(b->localPosition().x, 2.5f, 1e-4f);
    Step(0.5);
    EXPECT_NEAR(b->localPosition().x, 5.0f, 1e-4f); // a curve may end short of the end value
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZero) {
    Transform* scaled = NewTransform("scaled");
    Transform* real = NewTransform("real");
    Tweens::ScaleX(scaled, 2, 1).SetEase(Ease::Linear);
    // With SetUpdate(true) the tween follows real time and ignores the time scale; its twin above
    // follows scaled time.
    Tween pulse = Tweens::ScaleX(real, 2, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Step(0.5);
    EXPECT_EQ(scaled->localScale().x, 1.0f);
    EXPECT_NEAR(real->localScale().x, 1.5f, 1e-5f);
    Time::SetTimeScale(0.5f);
    // Half a second at scale 0.5 moves the scaled tween by 0.25 s, from 1 to 1.25. The real one
    // has now had its full second and ends.
    Step(0.5);
    EXPECT_NEAR(scaled->localScale().x, 1.25f, 1e-5f);
    EXPECT_EQ(real->localScale().x, 2.0f);
    EXPECT_FALSE(pulse.IsActive());
    // The scale belongs to Time and not to a tween, so it is set back when the test is done.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, GenericValueTweens) {
    float value = 0;
    Vector2 anchored{0, 0};
    Color colour{1, 0, 0, 1};
    Transform* owner = NewTransform("owner");
    // Value is given both ends and has no owner or getter. The two tweens below take their start
    // from a getter when they begin and are tied to an owner.
    Tweens::Value(10, 20, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    auto getAnchored = [&] { return anchored; };
    auto setAnchored = [&](Vector2 v) { anchored = v; };
    auto getColour = [&] { return colour; };
    auto setColour = [&](Color c) { colour = c; };
    Tweens::Vector2To(owner, getAnchored, setAnchored, {4, -8}, 1).SetEase(Ease::Linear);
    Tweens::ColorTo(owner, getColour, setColour, {0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    // All channels move together: red falls from 1 to 0.5, blue rises from 0 to 0.5 and alpha
    // falls from 1 to 0.5.
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 15);
    EXPECT_FLOAT_EQ(anchored.x, 2);
    EXPECT_FLOAT_EQ(anchored.y, -4);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.b, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(colour, (Color{0, 0, 1, 0}));
}

TEST_F(TweenTest, AlphaChangesOnlyAlphaAndKeepsTheColourOfEachUpdate) {
    Color colour{0.2f, 0.4f, 0.6f, 0};
    Transform* owner = NewTransform();
    // The getter is asked again on each update and only alpha is replaced before the setter is
    // called, so other code may change the remaining channels during the fade.
    Tweens::AlphaTo(owner, [&] { return colour; }, [&](Color c) { colour = c; }, 1, 1).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(colour, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    colour.r = 0.9f; // changed by someone else meanwhile
    // Had the tween kept the colour from its start, this step would put red back to 0.2.
    Step(0.5);
    EXPECT_EQ(colour, (Color{0.9f, 0.4f, 0.6f, 1}));
}

TEST_F(TweenTest, MissingTargetOrCallablesGiveAnInertHandleAndAnError) {
    LogCapture log;
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_FALSE(Tweens::FloatTo(nullptr, nullptr, [](float) {}, 1, 1).IsActive());
    // A setter such as SetLoops can still be chained on an inert handle, so callers needn't check
    // the result before configuring it.
    EXPECT_FALSE(Tweens::Value(0, 1, 1, nullptr).SetLoops(2).IsActive());
    // One message for each of the three refused tweens; chaining SetLoops on the third adds none.
    EXPECT_EQ(log.Count("Tweens:"), 3u);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksOrderAndCompletionRunsAfterTheTweenEnded) {
    Transform* t = NewTransform();
    std::vector<float> updates;
    // Handle and flag live outside the callbacks that capture them by reference. The flag starts
    // as true so that the later check fails if the callback never wrote to it.
    Tween tween;
    bool activeInOnComplete = true;
    int completions = 0;
    tween = Tweens::MoveLocalX(t, 1, 0.5f)
                .SetEase(Ease::Linear)
                .OnUpdate([&] { updates.push_back(t->localPosition().x); })
                .OnComplete([&] {
                    ++completions;
                    // The tween must already count as ended here, so that a callback can start its
                    // successor on the same target.
                    activeInOnComplete = tween.IsActive();
                    Tweens::MoveLocalX(t, 0, 0.5f).SetEase(Ease::Linear); // chained from the callback
                });
    // Two steps cover the whole 0.5 s. The last frame also reports an update, so the final value 1
    // appears in the list.
    Step(0.25, 2);
    EXPECT_EQ(updates, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(activeInOnComplete);
    EXPECT_EQ(t->localPosition().x, 1.0f); // the chained tween starts with the next frame
    // The chained tween reads its start, 1, and gets halfway to 0 in half of its 0.5 s.
    Step(0.25);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstUpdate) {
    Transform* t = NewTransform();
    int completions = 0;
    // Endless loops of no length could never be played out, so zero duration wins over the loop
    // count and the tween completes once.
    Tweens::MoveLocalX(t, 3, 0).SetLoops(-1).OnComplete([&] { ++completions; });
    // No scaled time passes in this step, which shows that the end doesn't wait for time to move
    // on.
    Time::SetTimeScale(0);
    Step(0.25);
    Time::SetTimeScale(1);
    EXPECT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(completions, 1);
}
