#pragma once
// The screen (or window) the world draws to: its size in pixels and its
// density. Headless, both are settable; a change of size is announced.

#include "core/Event.h"
#include "engine/World.h"

namespace korv::engine {

class ScreenState : public WorldService {
public:
    explicit ScreenState(World&) {}
    int width = 1280, height = 720;
    float dpi = 96;
    // Raised with the new width and height when the size changes.
    korv::Event<int, int> resized;

    void SetSize(int w, int h);
};

// The current world's screen, under the names the client code uses.
struct Screen {
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static korv::Event<int, int>& onResize();
};

}  // namespace korv::engine
