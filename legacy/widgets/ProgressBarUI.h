#pragma once
// The older progress bar: a percentage (0 empty, 100 full) shown as the
// clipped width of a tiled-sliced sprite, at once or sliding there through
// a SmoothValue on the same object. The bar's full width is taken once, at
// the first percentage shown.

#include "engine/Component.h"
#include "engine/Object.h"

class SmoothValue;
class UITiledSlicedSprite;

class ProgressBarUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<UITiledSlicedSprite> fill;

    void CheckInit();
    void SetProgress(float progress, bool force);
    // The bar's clipped width: the full width of `fill` (whichever bar is passed) times percent / 100, rounded.
    void SetFillPercent(UITiledSlicedSprite* bar, float percent);
    void SetCustomFillDuration(float duration);
    void OnValueChange(float value);

    void Awake() override { CheckInit(); }

private:
    korv::engine::Ref<SmoothValue> _smoothValue;
    int _barWidth = 0;
};
