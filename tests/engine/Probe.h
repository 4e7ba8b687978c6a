#pragma once
// A behaviour for engine tests: it records each hook it gets as "<label>.<Hook>"
// in one shared call log, and runs an optional action per hook.

#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"

namespace korv::engine::test {

struct CallLog {
    static std::vector<std::string>& Lines();
    static void Add(const std::string& line) { Lines().push_back(line); }
    // The lines joined with spaces, and cleared.
    static std::string Take();
};

class Probe : public Behaviour {
public:
    std::string label;
    float speed = 0;
    int count = 0;
    bool flag = false;
    Vector3 offset;
    Ref<GameObject> target;
    Ref<Probe> peer;

    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;

    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void FixedUpdate() override { Hook("FixedUpdate", onFixedUpdate); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Record("OnApplicationQuit"); }

    void Ping() { Record("Ping"); }
    void Take(GameObject* object) { Record("Take(" + (object ? object->name() : std::string("none")) + ")"); }
    void Add(int n) { Record("Add(" + std::to_string(n) + ")"); }
    void Say(const std::string& text) { Record("Say(" + text + ")"); }

    std::string Label() const { return label.empty() ? name() : label; }
    void Record(const std::string& what) { CallLog::Add(Label() + "." + what); }

    // Registers Probe (once).
    static void Register();

private:
    void Hook(const char* name, const std::function<void(Probe&)>& action) {
        Record(name);
        if (action) action(*this);
    }
};

// A probe placed on a new object of the world's active scene.
Probe* AddProbe(World& world, const std::string& name, GameObject* parent = nullptr);

}  // namespace korv::engine::test
