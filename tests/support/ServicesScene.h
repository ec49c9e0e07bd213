#pragma once
// A game scene as the program builds it, for the services tests: the root event controller with
// the services hub under it (settings, player record and consent panel set), and an event log
// that hears what is raised. Every test starts from fresh stores and fresh stand-in SDKs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/driver/EventController.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "services/PrefsHost.h"
#include "services/config/ServicesConfig.h"
#include "services/hub/ServicesManager.h"
#include "services/location/GdprUI.h"
#include "services/records/UserData.h"
#include "services/sdk/SdkStubs.h"

namespace glimmer_test {

// Writes down every event it hears, and logs it so that tests can order it among log lines.
class EventLog final : public engine::Component, public Nalvo2::IEventListener {
public:
    std::vector<Nalvo2::GameEvent> heard;
    std::vector<Nalvo2::Params> params;

    void OnEventRaise(Nalvo2::GameEvent gameEvent, const Nalvo2::Box&, const Nalvo2::Params& param) override {
        heard.push_back(gameEvent);
        params.push_back(param);
        engine::Debug::Log(std::string("heard ") + std::string(Nalvo2::GameEventName(gameEvent)));
    }
    size_t Count(Nalvo2::GameEvent gameEvent) const {
        return static_cast<size_t>(std::count(heard.begin(), heard.end(), gameEvent));
    }
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        Root::PrefsHost::OpenInMemory();
        FreshProcess();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        FreshProcess();
    }

    // What a new run of the program starts from, the stores apart.
    static void FreshProcess() {
        Root::SdkStubs::Reset();
        Nalvo2::ServicesManager::ResetStatics();
        Nalvo2::ServicesManager::ConnectToCore(); // the scene root starts this hub, as in the program
        Nalvo2::ServicesManager::applicationIsQuitting = false;
    }

    // The scene's objects; tests add children under `root` before StartScene.
    void BuildScene() {
        root = engine::GameObject::Create("EventController");
        controller = root->AddComponent<Nalvo2::EventController>();
        hub = engine::GameObject::Create("ServicesManager", root->transform())->AddComponent<Nalvo2::ServicesManager>();
        engine::GameObject* consent = engine::GameObject::Create("GdprUI", root->transform());
        gdpr = consent->AddComponent<Root::GdprUI>();
        engine::GameObject* panel = engine::GameObject::Create("Panel", consent->transform());
        gdpr->panel = panel;
        gdpr->denyBtn = engine::GameObject::Create("Deny", panel->transform())->AddComponent<engine::Button>();
        gdpr->acceptBtn = engine::GameObject::Create("Accept", panel->transform())->AddComponent<engine::Button>();
        events = engine::GameObject::Create("EventLog", root->transform())->AddComponent<EventLog>();
        hub->m_Config = &config;
        hub->m_UserData = &userData;
        hub->m_GdprUI = gdpr;
    }

    // The first frame: the driver starts the services around the behaviours.
    void StartScene() { engine::Runtime::Step(STEP); }
    void BuildAndStart() {
        BuildScene();
        StartScene();
    }
    // Frames of STEP seconds, a time every clock reading keeps exactly.
    static void Frames(int count) { engine::Runtime::Steps(count, STEP); }

    // The end of this run and the start of the next on the same stores.
    void NextRun() {
        engine::Runtime::Reset();
        FreshProcess();
        BuildAndStart();
    }

    // Runs frames until `condition` holds, for answers that come over the network; gives up
    // after a few seconds of real time.
    template <class Condition>
    static bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            engine::Runtime::Step(STEP);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static constexpr double STEP = 0.25;

    Root::ServicesConfig config;
    Nalvo2::UserData userData;
    engine::GameObject* root = nullptr;
    Nalvo2::EventController* controller = nullptr;
    Nalvo2::ServicesManager* hub = nullptr;
    Root::GdprUI* gdpr = nullptr;
    EventLog* events = nullptr;
};

} // namespace glimmer_test
