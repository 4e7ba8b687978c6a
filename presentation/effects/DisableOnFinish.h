#pragma once
// Switches its object off `lifeTime` seconds after it is enabled (the timer
// must pass the life time). With ignoreTimeScale it counts the toolkit's
// unscaled real time, so it still runs while the game is paused.

#include "engine/Component.h"

class DisableOnFinish : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DisableOnFinish";

    float lifeTime = 0;
    bool ignoreTimeScale = false;

    static void RegisterType();

    void OnEnable() override { _timer = 0; }
    void Update() override;

private:
    float _timer = 0;
};
