#include "presentation/camera/CameraMovement.h"

// TEMPORARY until the scene's input manager lands: no input is read.
CameraMovement::RigInput CameraMovement::ReadInput() { return RigInput{}; }
