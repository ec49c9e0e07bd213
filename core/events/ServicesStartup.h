#pragma once
// The services hub as the scene root and the boot scene start it. The hub lives above the core
// (services/hub), so the core reaches it only through this interface, which the program
// connects once (ServicesManager::ConnectToCore). Unconnected, the driver and the boot scene
// start no services: a core test runs without the hub and what it links.
namespace Nalvo2 {

class EventBus;

class IServicesStartup {
public:
    virtual ~IServicesStartup() = default;
    // The scene root is created: a hub torn down with an earlier scene may be reached again.
    virtual void AllowAfterTeardown() = 0;
    // Before the behaviours start, and after they all did (the root's steps 8 and 10).
    virtual void InitServices(bool isHaveIAP, bool isHaveLeaderBoard, EventBus* eventController) = 0;
    virtual void InitAfterStart() = 0;
    // The boot scene: a hub left from an earlier run goes, and the early SDK set-up starts.
    virtual void RemoveLeftHub() = 0;
    virtual void SetUpEarly() = 0;
};

class ServicesStartup {
public:
    static void Connect(IServicesStartup* services) { s_Services = services; }
    // None until the program connects the hub.
    static IServicesStartup* Connected() { return s_Services; }

private:
    static inline IServicesStartup* s_Services = nullptr;
};

} // namespace Nalvo2
