#pragma once
// Registers the canvas component types (for scene data); the world does it when made.

namespace korv::engine {

void RegisterCanvasTypes();

}  // namespace korv::engine
