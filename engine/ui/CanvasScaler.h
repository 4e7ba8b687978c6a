#pragma once
// The scale of a root canvas's units to the screen's pixels. At a constant
// pixel size the canvas takes its scale factor as set; scaling with the screen
// size, the canvas is laid out in the units of a reference resolution and
// scaled to the screen: matching its width, its height or a blend of the two
// (a weight from 0, the width, to 1, the height, blended on a logarithmic
// scale), expanding so that the whole reference size fits on the screen, or
// shrinking so that the screen is covered by it. The canvas phase fits each
// root canvas by its enabled scaler before it lays the canvas out.

#include "engine/maths/Vector.h"
#include "engine/ui/Layout.h"

namespace korv::engine {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    static void RegisterType();

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // At a constant pixel size: canvas units to pixels.
    float scaleFactor = 1;
    // Scaling with the screen size: the size in canvas units the layout is made for.
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    // The canvas's scale factor on a screen of that many pixels; 1 for a size
    // or a setting that gives none (zero, negative or not a number).
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

    void OnEnable() override;
    // The canvas goes back to a scale factor of 1.
    void OnDisable() override;
};

}  // namespace korv::engine
