/*
 * Registers the label's linked parts and switches its whole object on or off.
 */
#include "hud/EffortLabelView.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"

namespace KorvaneClient {

void EffortLabelView::RegisterType() {
    korv::engine::ComponentTypes::Register<EffortLabelView>("EffortLabelView")
        .Field("_effortText", &EffortLabelView::_effortText)
        .Field("_effortIcon", &EffortLabelView::_effortIcon)
        .Field("_canvasGroup", &EffortLabelView::_canvasGroup)
        .Field("_smooth", &EffortLabelView::_smooth);
}

// The object itself is switched, not the fade group, so this method sets no alpha.
void EffortLabelView::SetVisible(bool visible) { gameObject()->SetActive(visible); }

}  // namespace KorvaneClient
