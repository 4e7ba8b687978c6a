/*
 * SetProgress either writes the fill at once or gives the SmoothValue a new target, and its
 * callback then brings each value to the same SetFillPercent.
 */
#include "legacy/widgets/ProgressBarUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/maths/Mathf.h"
#include "legacy/widgets/UITiledSlicedSprite.h"
#include "shell/SmoothValue.h"

namespace engine = korv::engine;

void ProgressBarUI::RegisterType() {
    engine::ComponentTypes::Register<ProgressBarUI>("OldToolkit.ProgressBarUI").Field("fill", &ProgressBarUI::fill);
}

void ProgressBarUI::CheckInit() {
    // Awake and SetProgress both come here, so a bar set before it wakes still works, and the
    // callback is installed once.
    if (_smoothValue) return;
    _smoothValue = GetComponent<SmoothValue>();
    if (!_smoothValue) return;
    engine::Ref<ProgressBarUI> self(this);
    _smoothValue->Init([self](float value) {
        if (self) self->OnValueChange(value);
    });
}

void ProgressBarUI::SetProgress(float progress, bool force) {
    CheckInit();
    SmoothValue* smooth = _smoothValue.get();
    // Without a SmoothValue each change is immediate. A forced value also becomes the start value,
    // in step with the fill.
    if (force || !smooth) {
        if (smooth) smooth->SetStartValue(progress);
        SetFillPercent(fill.get(), progress);
        return;
    }
    // Starting from the current value lets a new target during a slide carry on from there without
    // a jump.
    smooth->SetStartValue(smooth->GetCurrentValue());
    smooth->SetTargetValue(progress);
}

void ProgressBarUI::SetFillPercent(UITiledSlicedSprite* bar, float percent) {
    // A negative percentage leaves the bar as it is.
    if (percent < 0 || !bar) return;
    if (_barWidth == 0 && fill) _barWidth = fill->width;
    // With a full width of 200, 37.5 percent gives 75. Values over 100 are not capped here.
    bar->SetClippedWidth(engine::Mathf::RoundToInt(static_cast<float>(_barWidth) * percent / 100.0f));
}

void ProgressBarUI::SetCustomFillDuration(float duration) {
    if (SmoothValue* smooth = _smoothValue.get()) smooth->duration = duration;
}

void ProgressBarUI::OnValueChange(float value) { SetFillPercent(fill.get(), value); }
