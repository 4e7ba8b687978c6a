#pragma once
// Pictures among the shipped resources: a texture is "<path>.png"; a sprite
// is the whole of "<path>.png", with its border and pivot from
// "<path>.sprite.json" when present ({"border": [left, bottom, right, top],
// "pivot": [x, y]}).

namespace korv::engine {

void RegisterImageLoaders();

}  // namespace korv::engine
