#pragma once
// Plays one clip of its object's legacy clip player on unscaled real time, so
// that a click effect runs at its own pace whatever the game speed or a slow
// motion: PlayAnimation(index) starts the clip at that position once, from 0,
// with full weight; the clip's state follows the real time until its end.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Animation;
struct AnimationState;
}  // namespace korv::engine

class AnimationPlayer : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "AnimationPlayer";

    static void RegisterType();

    // Nothing without a clip player on the object or for an index outside its clips.
    void PlayAnimation(int32_t index);
    void Update() override;

    bool isPlaying = false;
    float accumTime() const { return _accumTime; }

private:
    // The selected clip's state, or none once the clip player or the clip is gone.
    korv::engine::AnimationState* State() const;

    float _accumTime = 0;
    // The selected state, kept as the clip player and the clip's position in it.
    korv::engine::Ref<korv::engine::Animation> _animation;
    int32_t _state = -1;
};
