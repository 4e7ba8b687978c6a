#pragma once
// The PvP turn timer's text, in its normal colour or, near the end of the
// turn, in its alarm colour.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"

namespace korv::engine {
class Text;
}

namespace KorvaneCommon::UI {

class PvpTimerLabel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Color _mainColor = korv::engine::Color::white();
    korv::engine::Color _alarmColor{1, 0, 0, 1};
    korv::engine::Ref<korv::engine::Text> _timerText;

    void SetTimer(const std::string& value);
    void SetColor(bool isAlarm);
};

}  // namespace KorvaneCommon::UI
