#pragma once
// Switches objects off once, `delay` seconds after it is enabled: the timer must
// pass the delay, so a delay of 0 fires on the first frame that takes time.
// It then disables itself; enabling it again re-arms it.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class DeActivateWithDelay : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DeActivateWithDelay";

    std::vector<korv::engine::Ref<korv::engine::GameObject>> objects;
    float delay = 0;

    static void RegisterType();

    void OnEnable() override { _timer = 0; }
    void Update() override;

private:
    float _timer = 0;
};
