/*
 * Does all its work in Awake, so the delay is drawn once and is not changed by later enables.
 */
#include "presentation/effects/StartDelayRandom.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/maths/Random.h"

namespace engine = korv::engine;

void StartDelayRandom::RegisterType() {
    engine::ComponentTypes::Register<StartDelayRandom>(TYPE_NAME)
        .Field("startRandomRange", &StartDelayRandom::startRandomRange)
        .Field("endRandomRange", &StartDelayRandom::endRandomRange);
}

void StartDelayRandom::Awake() {
    const float delay = engine::Random::Range(startRandomRange, endRandomRange);
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
        // The delay is written while the object is off, so that a system starting on activation
        // already has it; one that was already playing would have begun without it.
        system->gameObject()->SetActive(false);
        system->startDelay = delay;
        system->gameObject()->SetActive(true);
    }
}
