/*
 * Counts frame time and, at timeToDeath, deactivates the object before calling Hide, so overrides
 * run on an inactive object. A timeToDeath of 0 ends it on the first step.
 */
#include "presentation/effects/fxBaseAnimation.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void fxBaseAnimation::RegisterType() {
    korv::engine::ComponentTypes::Register<fxBaseAnimation>(TYPE_NAME)
        .Field("timeToDeath", &fxBaseAnimation::timeToDeath)
        .Field("useTimer", &fxBaseAnimation::useTimer);
}

void fxBaseAnimation::StepTimer() {
    if (!useTimer) return;
    timeCount += korv::engine::Time::deltaTime();
    if (timeCount < timeToDeath) return;
    gameObject()->SetActive(false);
    Hide();
}
