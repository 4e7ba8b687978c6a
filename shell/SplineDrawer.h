#pragma once
// Draws the paths of the splines under it in the level editor. The client has
// no editor drawing, so in the client the component does nothing.

#include "engine/Component.h"

class SplineDrawer : public korv::engine::Behaviour {};
