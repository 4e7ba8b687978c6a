#pragma once
// A canvas: the root of a tree of rect transforms drawn over the screen. A
// root canvas covers the screen in pixels divided by its scale factor (which
// a CanvasScaler on it sets); canvases with a higher sorting order are
// drawn, and hit, above lower ones.

#include "engine/ui/Layout.h"

namespace korv::engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
public:
    static void RegisterType();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1;
    // Of a screen-space camera canvas: its distance in front of the camera.
    float planeDistance = 100;

    // No canvas above it.
    bool isRootCanvas() const;
    // The root canvas above (or this).
    Canvas* rootCanvas() const;

    // Lays out every canvas now, as the frame's layout phase does.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korv::engine
