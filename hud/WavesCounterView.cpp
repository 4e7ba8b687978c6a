/*
 * Registers the waves counter with the engine, so that its text reference can be set by name.
 */
#include "hud/WavesCounterView.h"

#include "engine/ComponentType.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

void WavesCounterView::RegisterType() {
    korv::engine::ComponentTypes::Register<WavesCounterView>("WavesCounterView")
        .Field("_counterText", &WavesCounterView::_counterText);
}

}  // namespace KorvaneCommon::UI
