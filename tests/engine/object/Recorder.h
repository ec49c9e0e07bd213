/*
 * Turns component hooks into text lines such as "A.Awake", the object's name and the hook,
 * appended in call order to a journal that several recorders may share.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

// A component that writes each hook it receives into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};

class Recorder : public engine::Component {
public:
    explicit Recorder(Journal* journal) : journal_(journal) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Log("Quit"); }

private:
    void Log(const std::string& hook) { journal_->Add(gameObject()->name() + "." + hook); }
    // Not owned: it must be non-null and outlive the recorder, whose OnDestroy still writes to it.
    Journal* journal_;
};
