/*
 * Declares two components that set their own object's size during layout, through the
 * SetLayoutHorizontal and SetLayoutVertical calls of ILayoutSelfController. Their setters, and
 * turning them on or off, mark the layout dirty so that the size is worked out again.
 */
#pragma once
// Controllers of an object's own rect: to its content's size, or to an aspect ratio.

#include "engine/ui/Layout.h"

namespace korv::engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    static void RegisterType();

    // Writing the field directly does not mark the layout dirty; the setter does. An Unconstrained
    // axis keeps its size.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetHorizontalFit(FitMode v) { horizontalFit = v, SetLayoutDirty(); }
    void SetVerticalFit(FitMode v) { verticalFit = v, SetLayoutDirty(); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    void Fit(int axis);
};

class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    static void RegisterType();

    AspectMode aspectMode = AspectMode::None;
    // Width divided by height: 2 makes a 200 wide rect 100 high. Values of zero or less leave the
    // rect alone.
    float aspectRatio = 1;
    void SetAspectMode(AspectMode v) { aspectMode = v, SetLayoutDirty(); }
    void SetAspectRatio(float v) { aspectRatio = v, SetLayoutDirty(); }

    void SetLayoutHorizontal() override {}
    // Applied once both sizes are known.
    void SetLayoutVertical() override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
};

}  // namespace korv::engine
