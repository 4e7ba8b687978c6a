/*
 * Finds the animator on a model's unit mesh and freezes it with a frame-by-frame routine that
 * holds only a reference, so the model may be destroyed meanwhile.
 */
#include "lobby/ModelAnimatorFreeze.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "presentation/animation/UnitAnimation.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

engine::Animator* ModelMeshAnimator(engine::GameObject* model) {
    const ::UnitAnimation* animation = model ? model->GetComponent<::UnitAnimation>() : nullptr;
    engine::GameObject* mesh = animation ? animation->mesh.get() : nullptr;
    return mesh ? mesh->GetComponent<engine::Animator>() : nullptr;
}

engine::Routine FreezeModelAnimator(engine::Ref<engine::Animator> animator) {
    if (engine::Animator* a = animator.get()) a->SetEnabled(true);
    int32_t nextState = 0;
    // A hash of 0 means no transition has begun on layer 0, so the loop polls once per frame until
    // one does.
    while (nextState == 0) {
        engine::Animator* a = animator.get();
        if (!a) co_return;
        nextState = a->GetNextAnimatorStateInfo(0).fullPathHash;
        co_await engine::WaitForNextFrame{};
    }
    // The state read is played: by now its transition may have ended and the next state be none.
    if (engine::Animator* a = animator.get()) a->Play(nextState, 0);
    // The state needs the rest of this frame to pose the mesh before the animator is switched off.
    co_await engine::WaitForEndOfFrame{};
    if (engine::Animator* a = animator.get()) a->SetEnabled(false);
}

}  // namespace KorvaneCommon::UI
