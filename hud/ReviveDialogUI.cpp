/*
 * Refreshes the revive offer's labels and opens the dialog. Show reads the price and the account's
 * runes anew at each call, so nothing is kept between openings, and a label that is not set is
 * skipped. Close only deactivates the object, and RegisterType also registers it by name as a
 * message.
 */
#include "hud/ReviveDialogUI.h"

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/OperationsCalculator.h"
#include "core/UtilitesCore.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/session/ServerRequest.h"
#include "shell/HardwareButtonController.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::OperationsCalculator;

void ReviveDialogUI::RegisterType() {
    engine::ComponentTypes::Register<ReviveDialogUI>("ReviveDialogUI")
        .Field("_runesCountLabel", &ReviveDialogUI::_runesCountLabel)
        .Field("_reviveOfferLabel", &ReviveDialogUI::_reviveOfferLabel)
        .Field("_reviveHintLabel", &ReviveDialogUI::_reviveHintLabel)
        .Field("_priceLabel", &ReviveDialogUI::_priceLabel)
        .Field("_confirmButton", &ReviveDialogUI::_confirmButton)
        .Message("Close", &ReviveDialogUI::Close);
}

void ReviveDialogUI::Show(bool singleUse) {
    const std::vector<int32_t> price = OperationsCalculator::GetReviveCost();
    // The price is written only if the confirm button is set too; otherwise the label keeps the
    // text it had.
    if (_confirmButton && _priceLabel) _priceLabel->SetText(UtilitesCore::CashToString(price));
    // Without an account there is nothing to count, and the label is left as it was.
    if (_runesCountLabel)
        if (const auto* account = ServerRequest::account())
            _runesCountLabel->SetText(std::to_string(OperationsCalculator::GetReviveRunes(account->cash)));
    if (_reviveHintLabel)
        LocalizationUtilsLabels::SetLabelText(*_reviveHintLabel, singleUse ? HINT_CAMPAIGN_KEY : HINT_CHALLENGES_KEY);
    // Activated after the labels are filled, so the dialog does not appear with the texts of its
    // last opening.
    UIUtils::SetActive(gameObject(), true);
    // Without a controller instance the dialog still opens, but is not listed with the back key.
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(gameObject());
}

void ReviveDialogUI::Close() { UIUtils::SetActive(gameObject(), false); }

}  // namespace KorvaneCommon::UI
