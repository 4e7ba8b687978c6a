#pragma once
// The revive restart: Play brings every energy field of the effect back to a
// fresh life, switches the effect on and plays the default clip of every clip
// player on the revived object and its active children.

#include "presentation/effects/fxBaseAnimation.h"

class FXVexiteWarriorFXresset : public fxBaseAnimation {
public:
    static constexpr const char* TYPE_NAME = "FXVexiteWarriorFXresset";

    korv::engine::Ref<korv::engine::GameObject> ObjectForRevive;

    static void RegisterType();

    void Play() override;
};
