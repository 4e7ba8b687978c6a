#pragma once
// Registers the camera rig's component types (once).
void RegisterCameraTypes();
