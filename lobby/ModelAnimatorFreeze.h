#pragma once
// Freezing a lobby model's animation on its first pose: the animator runs
// until it reports the state it goes to on layer 0, plays that state, and is
// switched off at the end of that frame.

#include "engine/Object.h"
#include "engine/Routine.h"

namespace korv::engine {
class Animator;
class GameObject;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

// The animator of the model's unit-animation mesh; null when the model has none.
korv::engine::Animator* ModelMeshAnimator(korv::engine::GameObject* model);

// The routine; it ends at once when the animator is gone.
korv::engine::Routine FreezeModelAnimator(korv::engine::Ref<korv::engine::Animator> animator);

}  // namespace KorvaneCommon::UI
