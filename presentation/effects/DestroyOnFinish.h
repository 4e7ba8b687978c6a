#pragma once
// Ends a spent effect: `lifeTime` seconds after its object is enabled it
// hides the object (_hideOnly) or hands it to the scene's pool for removal,
// then calls the message notifyFunction on notifyOnFinish when both are set.

#include <string>

#include "engine/Component.h"

class DestroyOnFinish : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DestroyOnFinish";

    float lifeTime = 0;
    korv::engine::Ref<korv::engine::GameObject> notifyOnFinish;
    std::string notifyFunction;
    bool _hideOnly = false;

    static void RegisterType();

    void OnEnable() override { _timer = 0; }
    void Update() override;

private:
    float _timer = 0;
};
