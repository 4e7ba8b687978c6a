#pragma once
// Registers the motion and media component types, their assets' loaders
// (animator controllers, audio and video clips); the world does it when made.

namespace korv::engine {

void RegisterMotionTypes();

}  // namespace korv::engine
