#pragma once
// Conditional enabling: whenever its object is enabled, every listed object is
// hidden, then each set whose visible triggers are all active (and none of its
// invisible triggers is) shows its objects.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ObjectsEnabler : public korv::engine::Behaviour {
public:
    struct EnablerSet {
        std::vector<korv::engine::Ref<korv::engine::GameObject>> visibleTriggers;
        std::vector<korv::engine::Ref<korv::engine::GameObject>> invisibleTriggers;
        std::vector<korv::engine::Ref<korv::engine::GameObject>> objectsToEnable;
    };

    std::vector<korv::engine::Ref<korv::engine::GameObject>> allTheObjects;
    std::vector<EnablerSet> elements;

    void OnEnable() override;
};

// The registry of the one screen blocker: destroying any blocker clears it.
class ScreenBlocker : public korv::engine::Behaviour {
public:
    static void SetInstance(ScreenBlocker* instance) { _instance = instance; }
    // A blocker is registered and alive.
    static bool IsExists() { return static_cast<bool>(_instance); }
    void OnDestroy() override { _instance = nullptr; }

private:
    static inline korv::engine::Ref<ScreenBlocker> _instance;
};
