/*
 * Shows or hides the countdown from one stored end moment, and lets the updating flag follow the
 * result: a forced call can start the updating, and running out stops it.
 */
#include "legacy/lobby/CooldownUI.h"

#include "core/GameUtilsCore.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void CooldownUI::RegisterType() {
    engine::ComponentTypes::Register<CooldownUI>("OldToolkit.CooldownUI")
        .Field("timeContainer", &CooldownUI::timeContainer)
        .Field("timeLabel", &CooldownUI::timeLabel)
        .Field("timeIcon", &CooldownUI::timeIcon);
}

void CooldownUI::UpdateTime(bool forceUpdate) {
    if (!forceUpdate && !_isUpdatingRestTime) return;
    // With the end at 10000 and the server at 4000, 6000 ms are left. At exactly zero the timer
    // already hides.
    const int64_t rest = _timeWhenIsOver - GameUtilsCore::CurrentServerTime();
    if (rest > 0 && _needShowRestTimer) {
        UIUtils::SetActive(timeContainer.get(), true);
        UIUtils::UpdateTimeLabel(timeLabel.get(), timeIcon.get(), rest, true);
        _isUpdatingRestTime = true;
    } else {
        UIUtils::SetActive(timeContainer.get(), false);
        // Later unforced calls now return early, until a forced call or the setter turns updating
        // on again.
        _isUpdatingRestTime = false;
    }
}
