/*
 * PlayAnimation sets the clip's state up by hand, and Update then writes its time each frame from
 * the unscaled time added up so far. The state is looked up through State() on each use rather
 * than kept as a pointer, so playback stops once it is gone.
 */
#include "presentation/effects/AnimationPlayer.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"

namespace engine = korv::engine;

void AnimationPlayer::RegisterType() { engine::ComponentTypes::Register<AnimationPlayer>(TYPE_NAME); }

engine::AnimationState* AnimationPlayer::State() const {
    engine::Animation* animation = _animation.get();
    return animation ? animation->GetStateAt(_state) : nullptr;
}

void AnimationPlayer::PlayAnimation(int32_t index) {
    engine::Animation* animation = gameObject()->GetComponent<engine::Animation>();
    if (!animation || index < 0 || index >= animation->GetClipCount()) return;
    _accumTime = 0;
    _animation = animation;
    _state = index;
    // State() reads `_animation` and `_state`, so both must be set before this call.
    engine::AnimationState* state = State();
    if (!state) return;
    state->weight = 1;
    state->blendMode = engine::AnimationBlendMode::Blend;
    state->wrapMode = engine::WrapMode::Once;
    state->SetNormalizedTime(0);
    state->enabled = true;
    isPlaying = true;
}

void AnimationPlayer::Update() {
    if (!isPlaying) return;
    engine::AnimationState* state = State();
    if (!state) {
        isPlaying = false;
        return;
    }
    _accumTime += engine::Time::unscaledDeltaTime();
    // Half a second into a 2 second clip gives 0.25. A clip of length 0 goes straight to its end,
    // avoiding the division, and finishes in this same update.
    state->SetNormalizedTime(state->length > 0 ? _accumTime / state->length : 1.0f);
    if (_accumTime >= state->length) {
        state->enabled = false;
        isPlaying = false;
    }
}
