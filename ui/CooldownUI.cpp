/*
 * Turns an end time into a label of the time left.
 */
#include "ui/CooldownUI.h"

#include "core/GameUtilsCore.h"
#include "engine/ui/Text.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

void CooldownUI::UpdateTime(bool forceUpdate) {
    if (!forceUpdate && !_isUpdatingRestTime) return;
    const int64_t rest = _timeWhenIsOver - GameUtilsCore::CurrentServerTime();
    if (rest > 0 && _needShowRestTimer) {
        UIUtils::SetActive(_timeContainer, true);
        if (_timeLabel) _timeLabel->SetText(UIUtils::CreateTimeLabel(rest, true));
        // A forced call with time left starts the counting, so later unforced calls get through
        // until the rest reaches 0.
        _isUpdatingRestTime = true;
    } else {
        UIUtils::SetActive(_timeContainer, false);
        _isUpdatingRestTime = false;
    }
}

}  // namespace KorvaneCommon::UI
