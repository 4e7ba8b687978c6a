/*
 * Writes a ready-made timer string and one of two colours to a text; the caller formats the time
 * and decides when the alarm starts.
 */
#include "hud/PvpTimerLabel.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void PvpTimerLabel::RegisterType() {
    engine::ComponentTypes::Register<PvpTimerLabel>("PvpTimerLabel")
        .Field("_mainColor", &PvpTimerLabel::_mainColor)
        .Field("_alarmColor", &PvpTimerLabel::_alarmColor)
        .Field("_timerText", &PvpTimerLabel::_timerText);
}

void PvpTimerLabel::SetTimer(const std::string& value) {
    if (_timerText) _timerText->SetText(value);
}

// Does not depend on SetTimer: the colour stays until the next call, whatever text is set.
void PvpTimerLabel::SetColor(bool isAlarm) {
    if (_timerText) _timerText->color = isAlarm ? _alarmColor : _mainColor;
}

}  // namespace KorvaneCommon::UI
