/*
 * Runs both registrations once; a static flag turns repeated calls into no-ops.
 */
#include "presentation/animation/AnimationTypes.h"

#include "presentation/animation/AnimatorEvents.h"

void RegisterAnimationTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    AnimatorEvents::RegisterType();
    PlayerEventsHandler::RegisterType();
}
