/*
 * Redeems promo codes and hands out their rewards. A typed code goes from OnPromoCodeSubmitClick,
 * which normalises and checks it, to SubmitPromoCode, which closes the input window, shows the
 * progress dialog and sends the request. The answer comes back later in OnRedeemPromoCodeResponse,
 * which runs the stored callback, hides the progress dialog and then either grants and shows the
 * reward or reports an error. Callers that use SubmitPromoCode directly skip the normalising and
 * the check. There is one callback slot, overwritten by each submission.
 */
#include "ui/settings/PromoCodeManager.h"

#include "account/AccountUtils.h"
#include "account/CashAndCardsReward.h"
#include "account/UtilitesAccount.h"
#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "protocol/messages/responses/RedeemPromoCodeResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/HardwareButtonController.h"
#include "ui/ProgressDialogUI.h"
#include "ui/settings/AccountDeletion.h"
#include "ui/settings/SettingsTexts.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardsScreenUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::RedeemPromoCodeResponse;

void PromoCodeManager::RegisterType() {
    engine::ComponentTypes::Register<PromoCodeManager>("PromoCodeManager")
        .Field("promoCodeInput", &PromoCodeManager::promoCodeInput)
        .Field("promoCodeDialog", &PromoCodeManager::promoCodeDialog)
        .Field("rewardsScreen", &PromoCodeManager::rewardsScreen);
}

void PromoCodeManager::OnPromoCodeClick() {
    if (promoCodeDialog) promoCodeDialog->SetActive(true);
    if (promoCodeInput) promoCodeInput->ActivateInputField();
    if (promoCodeDialog) {
        if (auto* router = HardwareButtonController::Instance()) router->Subscribe(promoCodeDialog.get());
    }
}

void PromoCodeManager::OnPromoCodeSubmitClick() {
    std::string code = promoCodeInput ? promoCodeInput->text() : std::string();
    // Just the letters a to z are raised, without any locale: "ab-12xyz" becomes "AB-12XYZ", and
    // digits, signs and the bytes of other alphabets stay as typed.
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // The size counts bytes, so "ABCDEFG" with 7 fails and "ABCDEFGH" with 8 passes. The field's
    // prompt text is refused as well. The return comes before SubmitPromoCode, so the input window
    // stays open for another try.
    if (code.empty() || code.size() < MIN_CODE_LENGTH || code == LocalizationUtils::LocalizeText("label_shop_enter_promo_code")) {
        SettingsTexts::ShowMessage("dialog_text_invalid_promo_code");
        return;
    }
    SubmitPromoCode(code, nullptr);
    if (promoCodeInput) promoCodeInput->SetText("");
}

void PromoCodeManager::SubmitPromoCode(const std::string& promoCode, std::function<void()> callback) {
    if (promoCodeDialog) promoCodeDialog->SetActive(false);
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    // The typed path passes nullptr, which also drops the callback of an earlier submission.
    _callback = std::move(callback);
    engine::Ref<PromoCodeManager> self(this);
    ServerRequest::RedeemPromoCode(promoCode, [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
        if (self) self->OnRedeemPromoCodeResponse(std::move(reply));
    });
}

void PromoCodeManager::OnRedeemPromoCodeResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
    if (_callback) {
        // The call goes through a copy because the callback may submit another code, and that
        // would replace _callback while it is still running.
        const auto callback = _callback;
        callback();
    }
    ProgressDialogUI::Hide();
    // A null reply or one of another type gives null here and ends in the error message below.
    auto* redeemed = dynamic_cast<RedeemPromoCodeResponse*>(reply.get());
    if (redeemed && redeemed->isValid) {
        // Granting needs both an account and a reward. A valid code without a reward ends here
        // with no message.
        if (auto* account = ServerRequest::account(); account && redeemed->reward) {
            KorvaneServer::GameData::AccountUtils::GrantReward(*account, &*redeemed->reward);
            UtilitesAccount::SaveAccount(false);
        }
        if (rewardsScreen && redeemed->reward) rewardsScreen->Show(*redeemed->reward, "", true);
        return;
    }
    // A spent code has its own text; other errors, a null reply and an unexpected reply type share
    // the "invalid" one.
    const bool used = redeemed && redeemed->redeemError == RedeemPromoCodeResponse::RedeemError::CodeAlreadyUsed;
    SettingsTexts::ShowMessage(used ? "dialog_text_promo_code_used" : "dialog_text_invalid_promo_code");
}

void PromoCodeManager::OnCancelPromoCodeClick() {
    if (promoCodeDialog) promoCodeDialog->SetActive(false);
}

void PromoCodeManager::CloseRewardsScreen() {
    if (rewardsScreen) rewardsScreen->Close();
}

}  // namespace KorvaneCommon::UI
