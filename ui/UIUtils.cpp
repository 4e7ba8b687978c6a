#include "ui/UIUtils.h"

#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "ui/ShowHideUI.h"

void UIUtils::SetActive(korv::engine::GameObject* object, bool active, bool force) {
    if (!object) return;
    if (active || force) object->SetActive(true);
    if (auto* showHide = object->GetComponent<KorvaneCommon::UI::ShowHideUI>()) {
        if (showHide->IsActivated() != active || force) showHide->Toggle(active);
    } else if (object->activeSelf() != active || force) {
        object->SetActive(active);
    }
}

std::string UIUtils::CreateTimeLabel(int64_t milliseconds, bool withHours) {
    int64_t seconds = milliseconds / 1000;
    int64_t hours = 0;
    if (withHours) {
        hours = seconds / 3600;
        seconds %= 3600;
    }
    const std::string minutesAndSeconds = korv::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    return withHours && hours > 0 ? korv::Format("{0:00}:", hours) + minutesAndSeconds : minutesAndSeconds;
}
