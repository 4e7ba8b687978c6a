/*
 * Play passes the base animation's timeToDeath to the dissolve as its duration, then starts it;
 * without a dissolve the object is just switched on.
 */
#include "presentation/effects/fxShowHideDissolve.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace KorvaneCommon {

void fxShowHideDissolve::RegisterType() {
    korv::engine::ComponentTypes::Register<fxShowHideDissolve>(TYPE_NAME)
        .Base<fxBaseAnimation>()
        .Field("_disappearEffect", &fxShowHideDissolve::_disappearEffect)
        .Field("_show", &fxShowHideDissolve::_show)
        .Message("Play", &fxShowHideDissolve::Play);
}

void fxShowHideDissolve::Play() {
    fxBaseAnimation::Play();
    gameObject()->SetActive(true);
    DisappearColoredDissolve* dissolve = _disappearEffect.get();
    if (!dissolve) return;
    // Duration and direction must be in place before StartDisappear begins the run.
    dissolve->disappearTime = timeToDeath;
    dissolve->Show = _show;
    dissolve->StartDisappear();
}

}  // namespace KorvaneCommon
