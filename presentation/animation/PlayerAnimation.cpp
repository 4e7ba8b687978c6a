/*
 * Finds the clip player once, in Awake, and checks it on each later call, so obj has to be set
 * before Awake runs.
 */
#include "presentation/animation/PlayerAnimation.h"

#include "engine/ComponentType.h"

void PlayerAnimation::RegisterType() {
    korv::engine::ComponentTypes::Register<PlayerAnimation>(TYPE_NAME).Field("obj", &PlayerAnimation::obj);
}

void PlayerAnimation::Awake() {
    if (obj) _animation = obj->GetComponent<korv::engine::Animation>();
    SetEnabled(false);
}

void PlayerAnimation::Play(const std::string& name) {
    korv::engine::Animation* clips = _animation.get();
    // An unknown name is ignored and leaves whatever is playing untouched.
    if (clips && clips->GetState(name)) clips->Play(name);
}

bool PlayerAnimation::IsPlaying() const {
    korv::engine::Animation* clips = _animation.get();
    return clips && clips->isPlaying();
}

void PlayerAnimation::Stop() {
    if (korv::engine::Animation* clips = _animation.get()) clips->Stop();
}
