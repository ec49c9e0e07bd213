// The eCPM waterfall over fake networks: which network loads when, and which one shows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/MainThreadQueue.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "services/ads/EcpmAdsModule.h"

using namespace Root;

namespace {

// A network that loads only when told to (`FinishLoad`) and counts what it is asked.
class FakeNetwork final : public IAdsService {
public:
    FakeNetwork(std::string id, double ecpm) : id_(std::move(id)), ecpm_(ecpm) {}
    // The id leaves the fake only through here, so an empty text is how the waterfall can tell an
    // entry that is not configured.
    std::string GetInfo(AdsEnum) const override { return id_; }
    bool IsAcceptGDPR() const override { return false; }
    // Notes the time and drops the callback: a load never finishes by itself, and a test sets
    // `loaded` when it wants the network to have an ad.
    void Load(AdsEnum, AdsCallback) override { loadTimes.push_back(engine::Time::realtimeSinceStartup()); }
    void Show(AdsEnum, AdsCallback) override { ++shows; }
    void SetOnClick(AdsEnum, std::function<void()>) override { ++clickSets; }
    bool IsLoaded(AdsEnum) const override { return loaded; }
    void Hide(AdsEnum) override { ++hides; }
    double GetEcpm(AdsEnum) const override { return ecpm_; }

    // One flag for every ad kind.
    bool loaded = false;
    std::vector<float> loadTimes;
    int shows = 0, clickSets = 0, hides = 0;

private:
    std::string id_;
    double ecpm_;
};

// The scene behaviour the load routine runs on.
class Runner final : public engine::Component {};

struct Waterfall : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        // The scene owns the runner; this pointer is good only until the next runtime reset.
        runner = engine::GameObject::Create("AdsRunner")->AddComponent<Runner>();
    }
    void TearDown() override {
        // The module was given a reference to the runner, so it goes before the reset that
        // destroys the scene.
        module.reset();
        engine::Runtime::Reset();
    }
    // A waterfall over `entries` (best first) and a default network at `defaultEcpm`.
    void Make(std::vector<std::shared_ptr<FakeNetwork>> entries, double defaultEcpm = 1) {
        // The default eCPM of 1 lies below every entry used here, so the default network wins only
        // where a test raises it.
        defaults = std::make_shared<FakeNetwork>("default", defaultEcpm);
        list = std::move(entries);
        // The module gets the same objects under their interface, so a flag changed through `list`
        // or `defaults` is seen by it at once.
        module = std::make_unique<EcpmAdsModule>("[Ecpm]", *runner, defaults,
                                                 std::vector<std::shared_ptr<IAdsService>>(list.begin(), list.end()));
        // Interstitials alone are put in eCPM mode; the other kinds keep the plain path to the
        // default network.
        module->SetUseEcpm(AdsEnum::INTERSTITIAL, true);
    }
    static void Seconds(double seconds) {
        // Steps until the time is reached, 2.5 s being ten steps. The small margin keeps a
        // rounding error from adding an eleventh, which would shift the load times under test.
        const double end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end - 1e-6) engine::Runtime::Step(0.25);
    }
    static std::shared_ptr<FakeNetwork> Net(const char* id, double ecpm) { return std::make_shared<FakeNetwork>(id, ecpm); }

    engine::Component* runner = nullptr;
    std::shared_ptr<FakeNetwork> defaults;
    std::vector<std::shared_ptr<FakeNetwork>> list;
    std::unique_ptr<EcpmAdsModule> module;
};

} // namespace

TEST_F(Waterfall, LoadsDownTheListOneNetworkEveryTwoAndAHalfSecondsUntilOneIsLoaded) {
    Make({Net("a", 5), Net("", 4), Net("b", 3), Net("c", 2)});
    const float start = engine::Time::realtimeSinceStartup();
    module->Load(AdsEnum::INTERSTITIAL, nullptr);
    EXPECT_EQ(list[0]->loadTimes.size(), 1u) << "the first load starts at once";
    // Entry a was asked at 0 s. The empty entry costs no wait of its own, so b follows at 2.5 s
    // and not at 5 s.
    Seconds(2.5);
    ASSERT_EQ(list[2]->loadTimes.size(), 1u) << "the unconfigured entry is skipped";
    EXPECT_FLOAT_EQ(list[2]->loadTimes[0] - start, 2.5f);
    EXPECT_TRUE(list[1]->loadTimes.empty());
    list[0]->loaded = true; // the first network answers late: the waterfall stops there
    // The next load, of c, would be due at 5 s. Since a is loaded by then, the routine ends
    // instead of going on.
    Seconds(5);
    EXPECT_TRUE(list[3]->loadTimes.empty());
    EXPECT_FALSE(module->IsLoadRunning());
}

TEST_F(Waterfall, ABetterLoadedDefaultNetworkLoadsNothing) {
    Make({Net("a", 3), Net("b", 2)}, 4);
    // At 4 the loaded default beats both entries, at 3 and 2, so loading either could bring
    // nothing better.
    defaults->loaded = true;
    module->Load(AdsEnum::INTERSTITIAL, nullptr);
    // Long enough for both entries to have had their turn.
    Seconds(6);
    EXPECT_TRUE(list[0]->loadTimes.empty());
    EXPECT_TRUE(list[1]->loadTimes.empty());
}

TEST_F(Waterfall, ANewLoadStartsAgainFromTheTop) {
    Make({Net("a", 5), Net("b", 3), Net("c", 2)});
    module->Load(AdsEnum::INTERSTITIAL, nullptr);
    Seconds(2.5);
    // Stops the running routine and starts another: a loads again now, at 2.5 s, and b again at 5
    // s. Had the first routine lived on, it would have asked c at 5 s.
    module->Load(AdsEnum::INTERSTITIAL, nullptr);
    EXPECT_EQ(list[0]->loadTimes.size(), 2u);
    Seconds(2.5);
    EXPECT_EQ(list[1]->loadTimes.size(), 2u);
    EXPECT_TRUE(list[2]->loadTimes.empty()) << "the stopped routine loads no further";
}

TEST_F(Waterfall, TheBestLoadedNetworkShows) {
    Make({Net("a", 5), Net("b", 3)});
    // The better network a has no ad yet, so the show must pass it over and take b.
    list[1]->loaded = true;
    EXPECT_TRUE(module->IsLoaded(AdsEnum::INTERSTITIAL));
    module->Show(AdsEnum::INTERSTITIAL, nullptr);
    EXPECT_EQ(list[1]->shows, 1);
    list[0]->loaded = true;
    // Loaded state is looked up at each show, so a takes over as soon as it is ready.
    module->Show(AdsEnum::INTERSTITIAL, nullptr);
    EXPECT_EQ(list[0]->shows, 1);
    defaults->loaded = true; // loaded, but cheaper than a
    module->Show(AdsEnum::INTERSTITIAL, nullptr);
    EXPECT_EQ(list[0]->shows, 2);
    EXPECT_EQ(defaults->shows, 0);
}

TEST_F(Waterfall, KindsOutsideEcpmModeGoToTheDefaultNetworkOnly) {
    Make({Net("a", 5)});
    list[0]->loaded = true;
    // The entry does have an ad, but for this kind only the default network counts, and it has
    // none.
    EXPECT_FALSE(module->IsLoaded(AdsEnum::REWARD));
    module->Load(AdsEnum::REWARD, nullptr);
    module->Show(AdsEnum::REWARD, nullptr);
    module->Hide(AdsEnum::BANNER_TOP);
    module->SetOnClick(AdsEnum::REWARD, [] {});
    EXPECT_EQ(defaults->loadTimes.size(), 1u);
    EXPECT_EQ(defaults->shows, 1);
    // The sum is zero only if none of these calls reached the entry.
    EXPECT_EQ(list[0]->shows + list[0]->hides + list[0]->clickSets, 0);
    // In eCPM mode a hide goes to the entries and to the default network alike. The default's two
    // hides are this one and the banner's above.
    module->Hide(AdsEnum::INTERSTITIAL);
    EXPECT_EQ(list[0]->hides, 1);
    EXPECT_EQ(defaults->hides, 2);
    EXPECT_EQ(module->GetInfo(AdsEnum::REWARD), "default");
}
