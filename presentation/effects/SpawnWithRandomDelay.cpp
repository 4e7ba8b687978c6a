/*
 * Adds up frame time against a drawn delay and, once past it, restarts the particle systems and
 * draws the next delay.
 */
#include "presentation/effects/SpawnWithRandomDelay.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/maths/Random.h"

namespace engine = korv::engine;

void SpawnWithRandomDelay::RegisterType() {
    engine::ComponentTypes::Register<SpawnWithRandomDelay>(TYPE_NAME)
        .Field("startRandomRange", &SpawnWithRandomDelay::startRandomRange)
        .Field("endRandomRange", &SpawnWithRandomDelay::endRandomRange);
}

void SpawnWithRandomDelay::Awake() { _delay = engine::Random::Range(startRandomRange, endRandomRange); }

void SpawnWithRandomDelay::Update() {
    _timer += engine::Time::deltaTime();
    if (_timer <= _delay) return;
    // The overshoot is dropped, not carried over: a delay of 0.5 passed at 0.52 starts again from
    // 0. However long the frame, it causes at most one restart.
    _timer = 0;
    _delay = engine::Random::Range(startRandomRange, endRandomRange);
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
        system->gameObject()->SetActive(false);
        system->gameObject()->SetActive(true);
    }
}
