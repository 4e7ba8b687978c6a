// GameUI: the battle's toast messages.
#include "engine/ComponentType.h"
#include "hud/GameUI.h"
#include "ui/PopupMessager.h"

namespace korv::client {

// StartToasts needs both of these links, so scene data that leaves either one unset leaves the
// battle without a toast controller.
void GameUI::RegisterToastFields() {
    engine::ComponentTypes::Register<GameUI>("GameUI")
        .Field("_popupMessagerView", &GameUI::_popupMessagerView)
        .Field("_popupMessagerConfig", &GameUI::_popupMessagerConfig);
}

void GameUI::StartToasts() {
    KorvaneCommon::NewUI::PopupMessagerView* view = _popupMessagerView.get();
    const KorvaneCommon::NewUI::PopupMessagerConfig* config = _popupMessagerConfig.get();
    // With either link missing the member keeps its value; a repeated call with both puts a new
    // controller in place of the old.
    if (view && config) _popupMessagerController = std::make_unique<KorvaneCommon::NewUI::PopupMessagerController>(view, config);
}

}  // namespace korv::client
