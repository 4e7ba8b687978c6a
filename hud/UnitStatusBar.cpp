/*
 * Fills a fixed set of status icons from a unit's status list; no icon is created here.
 * RefreshEffects turns the icons off, lets a qualifying status switch on and refresh the first
 * icon of its kind, then shows the bar only if some icon was matched. Recolouring runs from the
 * bar down to its icons, and null references are skipped.
 */
#include "hud/UnitStatusBar.h"

#include <string>

#include "data/tables/CardData.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rules/cards/Status.h"
#include "ui/SettingsUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::Statuses::Status;

void UnitStatusIcon::RegisterType() {
    engine::ComponentTypes::Register<UnitStatusIcon>("UnitStatusIcon")
        .Field("_statusType", &UnitStatusIcon::_statusType)
        .Field("_durationTimer", &UnitStatusIcon::_durationTimer)
        .Field("_powerLabel", &UnitStatusIcon::_powerLabel)
        .Field("_objectsToRecolor", &UnitStatusIcon::_objectsToRecolor);
}

void UnitStatusIcon::Refresh(const Status& status) {
    if (engine::Text* timer = _durationTimer.get()) {
        timer->gameObject()->SetActive(!status.IsEndless());
        if (!status.IsEndless()) timer->SetText(std::to_string(status.duration));
    }
    if (_powerLabel) _powerLabel->SetText(std::to_string(status.power));
}

void UnitStatusIcon::SetColor(engine::Color color) {
    for (const auto& graphic : _objectsToRecolor)
        if (graphic) graphic->color = color;
}

void UnitStatusBar::RegisterType() {
    engine::ComponentTypes::Register<UnitStatusBar>("UnitStatusBar")
        .Field("_icons", &UnitStatusBar::_icons)
        .Field("_objectsToRecolor", &UnitStatusBar::_objectsToRecolor);
}

engine::RectTransform* UnitStatusBar::RectTransform() {
    if (!_rectTransformLooked) {
        // Set before the lookup, so a lookup that finds nothing is remembered too and isn't
        // repeated.
        _rectTransformLooked = true;
        _rectTransform = engine::AsRect(transform());
    }
    return _rectTransform.get();
}

void UnitStatusBar::SetColor(engine::Color color) {
    for (const auto& graphic : _objectsToRecolor)
        if (graphic) graphic->color = color;
    for (const auto& icon : _icons)
        if (icon) icon->SetColor(color);
}

void UnitStatusBar::RefreshEffects(const StatusList* statusList) {
    if (!statusList || statusList->empty() || !SettingsUI::EffectsBarVisible()) {
        // The icons keep their old state on this path; the next call that gets past the check
        // resets them before the bar is shown again.
        gameObject()->SetActive(false);
        return;
    }
    for (const auto& icon : _icons)
        if (icon) icon->gameObject()->SetActive(false);
    bool shown = false;
    for (const auto& status : *statusList) {
        if (!status || !status->card || !status->card->weapon) continue;
        const auto kind = status->GetStatusType();
        // The break stops at the first icon of the kind, so two statuses of one kind share it and
        // the later one wins: powers 2 then 5 leave the label at 5.
        for (const auto& icon : _icons) {
            if (!icon || icon->GetStatusType() != kind) continue;
            icon->gameObject()->SetActive(true);
            icon->Refresh(*status);
            shown = true;
            break;
        }
    }
    gameObject()->SetActive(shown);
}

}  // namespace KorvaneCommon::UI
