#pragma once
// Registers the rendering component types (for scene data); the world does it when made.

namespace korv::engine {

void RegisterRenderTypes();

}  // namespace korv::engine
