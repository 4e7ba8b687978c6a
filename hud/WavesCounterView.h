#pragma once
// The waves counter of a survival arena's battle screen: one text that the
// HUD fills with the current wave.

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Text;
}

namespace KorvaneCommon::UI {

class WavesCounterView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _counterText;

    korv::engine::Text* CounterText() const { return _counterText.get(); }
};

}  // namespace KorvaneCommon::UI
