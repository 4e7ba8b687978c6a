#pragma once
// The software renderer: draws the world's cameras, by depth, into pictures.
// Per camera: clear, the world pass (meshes flat-shaded, far to near), its
// post-render hooks; then the canvases by sorting order over the screen frame.

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace korv::engine {

class World;

// The world's screen frame (sized to its screen when read); the current world's.
PixelFrame& ScreenFrame(World& world);
PixelFrame& ScreenFrame();

// One camera into a picture: clear, world pass, hooks.
void RenderCamera(Camera& camera, PixelFrame& target);

// A whole frame of the world into its screen frame: the cameras that
// draw to the screen by depth, then the canvases. Returns the frame.
const PixelFrame& RenderFrame(World& world);

}  // namespace korv::engine
