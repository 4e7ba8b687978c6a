/*
 * Fills the revive offer's labels when it is shown, then activates it and subscribes it with the
 * back key router. The values are read once per Show and not refreshed while the dialog is open,
 * so a changed balance appears the next time it is shown.
 */
#include "legacy/battle/ReviveDialogUI.h"

#include <string>

#include "account/AccountData.h"
#include "account/OperationsCalculator.h"
#include "core/UtilitesCore.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/widgets/GameButtonUI.h"
#include "protocol/session/ServerRequest.h"
#include "shell/HardwareButtonController.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::OperationsCalculator;

void ReviveDialogUI::RegisterType() {
    using R = ReviveDialogUI;
    engine::ComponentTypes::Register<R>("OldToolkit.ReviveDialogUI")
        .Field("runesCountLabel", &R::runesCountLabel)
        .Field("reviveOfferLabel", &R::reviveOfferLabel)
        .Field("reviveHintLabel", &R::reviveHintLabel)
        .Field("leftButton", &R::leftButton)
        .Message("Close", &R::Close);
}

void ReviveDialogUI::Show(bool singleUse) {
    if (leftButton) leftButton->SetText(UtilitesCore::CashToString(OperationsCalculator::GetReviveCost()), true);
    // Without an account the label keeps its previous text, while the price and the hint are still
    // set.
    if (runesCountLabel)
        if (const auto* account = ServerRequest::account())
            runesCountLabel->SetText(std::to_string(OperationsCalculator::GetReviveRunes(account->cash)));
    if (reviveHintLabel)
        LocalizationUtilsLabels::SetLabelText(*reviveHintLabel, singleUse ? "dialog_text_revive_hint_campaign"
                                                                          : "dialog_text_revive_hint_challenges");
    UIUtils::SetActive(gameObject(), true);
    // The object itself is subscribed here, not a callback as in the objectives dialog.
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(gameObject());
}

void ReviveDialogUI::Close() { UIUtils::SetActive(gameObject(), false); }
