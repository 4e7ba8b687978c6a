/*
 * Enters the camera components into the engine's type registry, one RegisterType call after
 * another.
 */
#include "presentation/camera/CameraTypes.h"

#include "presentation/camera/CameraHideGroup.h"
#include "presentation/camera/CameraHideObject.h"
#include "presentation/camera/CameraLevelBounds.h"
#include "presentation/camera/CameraMecanimMovement.h"
#include "presentation/camera/CameraMovement.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/CameraSplineMovement.h"
#include "presentation/camera/CameraTrack.h"
#include "presentation/camera/CameraTrackManager.h"

void RegisterCameraTypes() {
    // The flag outlives the call and is set before the registrations, so a repeated or nested call
    // returns at once. A new camera component needs its own line below to be registered here.
    static bool done = false;
    if (done) return;
    done = true;
    CameraMovement::RegisterType();
    CameraLevelBounds::RegisterType();
    CameraShake::RegisterType();
    CameraSplineMovement::RegisterType();
    CameraMecanimMovement::RegisterType();
    CameraTrack::RegisterType();
    CameraTrackManager::RegisterType();
    CameraHideGroup::RegisterType();
    CameraHideObject::RegisterType();
}
