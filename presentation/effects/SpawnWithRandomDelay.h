#pragma once
// Restarts the particle systems below it at random intervals: each interval
// is drawn in [startRandomRange, endRandomRange]; once the timer passes it,
// every particle system on the object and its active children is restarted
// by switching its object off and on. The timer runs on across re-enables.

#include "engine/Component.h"

class SpawnWithRandomDelay : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SpawnWithRandomDelay";

    float startRandomRange = 0;
    float endRandomRange = 1;

    static void RegisterType();

    void Awake() override;
    void Update() override;

    float timer() const { return _timer; }
    float currentDelay() const { return _delay; }

private:
    float _timer = 0;
    float _delay = 0;
};
