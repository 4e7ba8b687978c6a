/*
 * Keeps a dialog known to the back-key router exactly for the time it is enabled: OnEnable
 * subscribes its object and OnDisable takes it off again. Closing only deactivates the object, so
 * the unsubscribing is left to OnDisable.
 */
#include "lobby/LobbyDialogUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "shell/HardwareButtonController.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

void LobbyDialogUI::RegisterType() {
    korv::engine::ComponentTypes::Register<LobbyDialogUI>("KorvaneCommon.UI.LobbyDialogUI")
        .Message("OnCloseClick", &LobbyDialogUI::OnCloseClick);
}

void LobbyDialogUI::OnEnable() {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(gameObject());
}

void LobbyDialogUI::OnDisable() {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Unsubscribe(gameObject());
}

void LobbyDialogUI::OnCloseClick() { UIUtils::SetActive(gameObject(), false); }

}  // namespace KorvaneCommon::UI
