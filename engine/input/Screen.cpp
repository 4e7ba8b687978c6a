/*
 * Keeps a world's screen size and density; each static Screen call looks up the current world's
 * state afresh, so it follows a change of world.
 */
#include "engine/input/Screen.h"

namespace korv::engine {

void ScreenState::SetSize(int w, int h) {
    if (w < 1 || h < 1 || (w == width && h == height)) return;
    width = w;
    height = h;
    // Raised after both fields are set, so listeners already read the new size.
    resized.Invoke(w, h);
}

namespace {
ScreenState& Current() { return World::Current().Service<ScreenState>(); }
}  // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }
float Screen::dpi() { return Current().dpi; }
void Screen::SetResolution(int width, int height) { Current().SetSize(width, height); }
void Screen::SetDpi(float dpi) {
    if (dpi > 0) Current().dpi = dpi;
}
korv::Event<int, int>& Screen::onResize() { return Current().resized; }

}  // namespace korv::engine
