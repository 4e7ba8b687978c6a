#pragma once
// The tweens one tweening component has started, so that it can stop them.

#include <vector>

#include "engine/Object.h"
#include "engine/tween/Tween.h"

class TweenerTweens {
public:
    void Keep(korv::engine::Tween& tween);
    // Kills those still running.
    void KillAll();

private:
    std::vector<korv::engine::Ref<korv::engine::Tween>> _tweens;
};
