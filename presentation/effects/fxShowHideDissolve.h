#pragma once
// A 3D object that appears or disappears through a coloured dissolve: Play
// restarts the effect's timer, switches the object on and runs the dissolve
// for `timeToDeath` seconds, in when `_show` is set, else out.

#include "presentation/effects/Disappear.h"
#include "presentation/effects/fxBaseAnimation.h"

namespace KorvaneCommon {

class fxShowHideDissolve : public fxBaseAnimation {
public:
    static constexpr const char* TYPE_NAME = "fxShowHideDissolve";

    korv::engine::Ref<DisappearColoredDissolve> _disappearEffect;
    // Dissolve in rather than out.
    bool _show = false;

    static void RegisterType();

    void Play() override;
};

}  // namespace KorvaneCommon
