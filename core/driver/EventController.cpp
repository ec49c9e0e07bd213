#include "core/driver/EventController.h"

#include "core/boot/TestRemoteSetting.h"
#include "core/components/Components.h"
#include "core/events/ServicesStartup.h"
#include "core/helpers/CameraHelper.h"
#include "core/systems/Systems.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"

namespace Nalvo2 {

// A game scene loaded after an earlier one was torn down reaches its services again.
void EventController::Awake() {
    if (IServicesStartup* services = ServicesStartup::Connected()) services->AllowAfterTeardown();
    Singleton<TestRemoteSetting>::applicationIsQuitting = false;
}

void EventController::Start() {
    engine::Debug::Log("EventController: start");
    // Recycling on, errors only; a clean slate of tweens; safe mode on outside the editor.
    engine::Tweens::Init(true, false, engine::LogBehaviour::ErrorsOnly);
    engine::Tweens::KillAll();
    engine::Tweens::ClearCaches();
    engine::Tweens::SetSafeMode(true);
    CameraHelper::SetMainCam(engine::Camera::main());
    Systems::Init();
    Components::Init();
    UpdateStep = 0;

    DiscoverListeners();
    DiscoverBehaviours();
    for (size_t i = 0; i < m_ListenerObjects.size(); ++i)
        engine::Debug::Log("EventController: listener " + std::to_string(i) + " " + m_ListenerObjects[i]->name());
    for (size_t i = 0; i < m_BehaviourObjects.size(); ++i)
        engine::Debug::Log("EventController: behaviour " + std::to_string(i) + " " + m_BehaviourObjects[i]->name());

    if (IServicesStartup* services = ServicesStartup::Connected()) services->InitServices(true, false, this);

    // Every registered behaviour starts, whatever its object's state at this moment.
    for (size_t i = 0; i < m_Behaviours.size(); ++i) {
        engine::Debug::Log("EventController: BehaviourStart " + m_BehaviourObjects[i]->name());
        m_Behaviours[i]->BehaviourStart(this);
    }

    if (IServicesStartup* services = ServicesStartup::Connected()) services->InitAfterStart();

    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    CreateFixedUpdate(static_cast<float>(TARGET_FRAME_RATE));
    m_CustomFixedUpdate->SetUpdateRate(static_cast<float>(TARGET_FRAME_RATE));
    engine::Debug::Log("EventController: running, fixed step 1/60 s");
}

void EventController::Update() { RunFrame(); }

} // namespace Nalvo2
