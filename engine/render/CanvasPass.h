#pragma once
// The canvas pass of the renderer: root canvases by sorting order (each
// tree in drawing order, with group alpha, masks and clipping), then the
// older toolkit's widgets by depth.

#include <cairo.h>

namespace korv::engine {

class World;

void DrawCanvases(World& world, cairo_t* cr, int frameHeight);

}  // namespace korv::engine
