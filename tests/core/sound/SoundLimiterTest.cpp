/*
 * Drives SoundSystem, first directly and then through SoundController, with a recording output in
 * place of a device, so a test reads what was heard as a list of clip names. A limited clip gets a
 * countdown of its own length when it plays, and another play is dropped until no more than that
 * clip's overlap is left. Only fixed steps lower the countdown, so the tests advance it by hand or
 * through the runtime. The output pointer, the component maps and the systems are shared static
 * state, which the fixture sets up before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/sound/SoundController.h"
#include "core/systems/Systems.h"
#include "engine/audio/AudioOutput.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "services/records/UserData.h"

using namespace Nalvo2;

namespace {

class Plays : public engine::AudioOutput {
public:
    // The volume is folded into the name, so one comparison covers both: a clip at 0.5 is recorded
    // as "laser soft", at full volume as "laser".
    void PlayOneShot(const engine::AudioClipPtr& clip, float volume, int) override {
        names.push_back(clip->name() + (volume < 1.0f ? " soft" : ""));
    }
    void SetSourceVolume(int, float) override {}
    void StopSource(int) override {}
    void SetMasterVolume(float) override {}
    std::vector<std::string> names;
};

// At 1000 samples a second the sample count sets the length: 0.3 s gives 300 zero samples.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(name, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0), 1000);
}

struct SoundTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Audio::SetOutput(&plays);
        Components::Init();
        auto d = std::make_shared<SoundClipData>();
        d->ballAttack = Clip("hit", 0.3f);
        d->addBall = Clip("addball", 0.3f);
        d->laser = Clip("laser", 0.3f);
        d->brickBomb = Clip("bomb", 0.5f);
        d->button = Clip("button", 0.1f);
        d->failContinue = Clip("fail", 1.0f);
        // Only these two are limited from the start. The laser clip joins at its first play, while
        // the bomb clip stays unlimited and may overlap itself.
        d->limitCountSounds = {d->ballAttack, d->addBall};
        d->overlapseBallAttack = 0.1f;
        d->overlapseAddBall = 0.0f;
        d->overlapseLaser = 0.0f;
        data = d;
        source = engine::GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
        sound.SetAudioSource(source);
        sound.SetSoundData(data);
    }
    void TearDown() override {
        // The output points at a member of this fixture, so it is cleared before the fixture goes
        // away.
        engine::Audio::SetOutput(nullptr);
        engine::Runtime::Reset();
    }
    // Fixed steps of 1/60 s.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) sound.FixedStep(1.0f / 60.0f);
    }

    Plays plays;
    std::shared_ptr<SoundClipData> data;
    engine::AudioSource* source = nullptr;
    SoundSystem sound;
};

} // namespace

TEST_F(SoundTest, ALimitedClipStartsAgainOnceOnlyTheOverlapIsLeft) {
    sound.PlayBrickHit();
    sound.PlayBrickHit(); // the same fixed step: dropped
    EXPECT_EQ(plays.names.size(), 1u);
    Steps(11); // 0.183 s: 0.117 s left, more than the 0.1 s overlap
    sound.PlayBrickHit();
    EXPECT_EQ(plays.names.size(), 1u);
    Steps(1); // 0.2 s: heard
    // Twelve steps take 0.2 s from the 0.3 s clip, which leaves the 0.1 s overlap: reaching the
    // overlap is enough, the countdown need not go below it.
    sound.PlayBrickHit();
    EXPECT_EQ(plays.names.size(), 2u);
}

TEST_F(SoundTest, TheLimiterStandsStillWithoutFixedStepsAndUnlimitedClipsOverlap) {
    sound.PlayBonusAddBall();
    for (int frame = 0; frame < 100; ++frame) sound.PlayBonusAddBall(); // paused: no fixed steps run
    EXPECT_EQ(plays.names, (std::vector<std::string>{"addball"}));
    sound.PlayBrickExplose();
    // One explosion plays its clip EXPLOSION_PLAYS times in the same step, and all of them are
    // heard because that clip is not limited. The 1 is the earlier addball.
    EXPECT_EQ(plays.names.size(), 1u + SoundSystem::EXPLOSION_PLAYS);
}

TEST_F(SoundTest, AnUnregisteredLimitedClipJoinsTheLimiterWithAWarning) {
    engine::LogCapture log;
    sound.PlayBonusLaser(); // "laser" is not in limitCountSounds
    // The first call registered the clip and started its countdown, so this one is dropped and
    // gives no second warning.
    sound.PlayBonusLaser();
    EXPECT_EQ(plays.names, (std::vector<std::string>{"laser soft"}));
    EXPECT_EQ(log.Count("was not registered"), 1u);
}

TEST_F(SoundTest, ABallHitSoundsOnlyWithTheSoundPart) {
    Components::MapSound->Add(5, std::make_shared<SoundComponent>("Sounds/Ball Hit"));
    sound.PlayAudioBallHit(6);
    EXPECT_TRUE(plays.names.empty());
    // The recorded name is that of the ballAttack clip in the sound data; the component's path
    // does not show up in it.
    sound.PlayAudioBallHit(5);
    EXPECT_EQ(plays.names, (std::vector<std::string>{"hit"}));
}

TEST_F(SoundTest, ControllerClicksSilentClicksAndTheSoundButton) {
    Systems::Init();
    auto* controller = source->gameObject()->AddComponent<SoundController>();
    controller->m_SoundData = data;
    controller->m_UserData = std::make_shared<UserData>();
    controller->m_UserData->IsSound = true;
    // No event controller exists in this test, so the start is called by hand before events are
    // raised.
    controller->BehaviourStart(nullptr);
    // The last argument carries flags: false silences the click, and an empty list counts as a
    // tap.
    controller->OnEventRaise(GameEvent::CLICK_TAB_SHOP, {}, {false}); // a swipe: silent
    controller->OnEventRaise(GameEvent::CLICK_TAB_SHOP, {}, {});      // a tap: clicks
    controller->OnEventRaise(GameEvent::SHOW_CONTINUE, {}, {});
    controller->OnEventRaise(GameEvent::TEST_SHOT_BALL, {}, {});     // not a sound event
    EXPECT_EQ(plays.names, (std::vector<std::string>{"button", "fail"}));
    // The setting is flipped before the click is decided, so switching off stays silent and
    // switching on is heard.
    controller->OnEventRaise(GameEvent::CLICK_SOUND, {}, {}); // off: no click
    EXPECT_FALSE(controller->m_UserData->IsSound);
    EXPECT_TRUE(source->mute());
    EXPECT_EQ(plays.names.size(), 2u);
    controller->OnEventRaise(GameEvent::CLICK_SOUND, {}, {}); // on: one click
    EXPECT_TRUE(controller->m_UserData->IsSound);
    EXPECT_FALSE(source->mute());
    EXPECT_EQ(plays.names.back(), "button");
    EXPECT_TRUE(IsClickEvent(GameEvent::CLICK_TAB_LB));
    // The sound button is not in the click set, because whether it clicks depends on the state it
    // switches to.
    EXPECT_FALSE(IsClickEvent(GameEvent::CLICK_SOUND));
}

// Through the scene root's fixed steps: at time scale 0 (paused) no step runs, so a limited
// clip's countdown stands still however many frames go by, and goes on at time scale 1.
TEST_F(SoundTest, UnderTheDriverTheLimiterIsFrozenAtTimeScaleZero) {
    Systems::Init();
    auto* root = engine::GameObject::Create("Root");
    root->AddComponent<EventController>();
    // The sound object goes under the root before the first step, because that step is where the
    // root starts the behaviours.
    source->gameObject()->transform()->SetParent(root->transform());
    auto* controller = source->gameObject()->AddComponent<SoundController>();
    controller->m_SoundData = data;
    controller->m_UserData = std::make_shared<UserData>();
    // A step of zero length starts the behaviours without using up any countdown time.
    engine::Runtime::Step(0.0); // the root starts its behaviours
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 60.0);
    };

    Systems::Sound->PlayBrickHit();
    ASSERT_EQ(plays.names.size(), 1u);
    engine::Time::SetTimeScale(0.0f);
    // These frames span 2 s, far more than the 0.3 s clip, so a countdown running on real time
    // would have ended.
    frames(120);
    EXPECT_FLOAT_EQ(Systems::Sound->RemainingTime(*data->ballAttack), 0.3f);
    Systems::Sound->PlayBrickHit();
    EXPECT_EQ(plays.names.size(), 1u) << "paused, the 0.3 s clip still runs";

    engine::Time::SetTimeScale(1.0f);
    frames(12); // 0.2 s: 0.1 s left, the overlap
    Systems::Sound->PlayBrickHit();
    EXPECT_EQ(plays.names.size(), 2u);
}
