/*
 * Start launches a coroutine that waits, then switches off the animator and this component.
 */
#include "presentation/effects/DisableAnimatorDelayed.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace engine = korv::engine;

void DisableAnimatorDelayed::RegisterType() {
    engine::ComponentTypes::Register<DisableAnimatorDelayed>(TYPE_NAME)
        .Field("delayInSecs", &DisableAnimatorDelayed::delayInSecs);
}

void DisableAnimatorDelayed::Start() { StartCoroutine(DisableAfterDelay()); }

engine::Routine DisableAnimatorDelayed::DisableAfterDelay() {
    co_await engine::WaitForSeconds{delayInSecs};
    // Looked up after the wait, so the animator present at that moment is the one stopped; having
    // none is fine.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    SetEnabled(false);
}
