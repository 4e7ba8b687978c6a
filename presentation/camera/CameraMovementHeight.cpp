#include "presentation/camera/CameraMovement.h"

// TEMPORARY until the physics ray queries land: no cell is met.
bool CameraMovement::CellHeightUnder(Vector3 point, float& height) {
    (void)point;
    (void)height;
    return false;
}
