/*
 * Runs the account reset from the typed id to the restart. ResetUserAccount checks the id and
 * sends the request, OnResetAnswer judges the reply, and RestartAfterReset waits, clears the
 * preferences, disconnects and loads the connection scene. The progress dialog is shown before the
 * request and hidden on each way out: a refused reset, a dialog destroyed meanwhile, or the
 * restart itself.
 */
#include "shell/ResetProgressDialog.h"

#include <exception>

#include "account/GameUtilsAccount.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "protocol/messages/responses/ResetAccountProgressResponse.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/ApplicationWrapper.h"
#include "shell/HardwareButtonController.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

namespace {

// These keys are deleted under their plain names; the per-account ones get their names from
// GetAccountPrefString in ResetPrefs.
constexpr const char* kDeletedKeys[] = {"last_current_mission_id", "last_deck", "last_pvp_mate_1", "last_pvp_mate_2",
                                        "last_id_mate_1", "last_id_mate_2", "first_pvp_open"};

}  // namespace

void ResetProgressDialog::OnEnable() {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(gameObject());
    if (engine::InputField* input = accountIdInput.get()) input->ActivateInputField();
}

void ResetProgressDialog::OnCancelClick() { UIUtils::SetActive(gameObject(), false); }

void ResetProgressDialog::ResetUserAccount() {
    engine::InputField* input = accountIdInput.get();
    if (!input) return;
    // Comes before the id check, so a wrong id also ends the editing of the field.
    input->DeactivateInputField();
    const KorvaneServer::GameData::AccountData* account = ServerRequest::account();
    int32_t typed = 0;
    try {
        typed = korv::ParseInt32(input->text());
    } catch (const std::exception&) {
        // Text that is no 32-bit integer, such as an empty field, ends the attempt without a
        // message, just like a wrong id.
        return;
    }
    if (!account || typed != account->id || _isAccountReseted) return;
    // Set before the request goes out, so a second click while the answer is pending sends
    // nothing.
    _isAccountReseted = true;
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnResetProgress();
    KorvaneServer::ClientServices::ProgressDialog().Show(LocalizationUtils::LocalizeText("label_status_connecting"));
    // The answer may come after the dialog is gone. The reference then yields null, and the
    // callback only hides the progress dialog, which would otherwise stay on screen.
    engine::Ref<ResetProgressDialog> self(this);
    ServerRequest::ResetAccountProgress([self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
        if (ResetProgressDialog* dialog = self.get()) dialog->OnResetAnswer(response);
        else KorvaneServer::ClientServices::ProgressDialog().Hide();
    });
}

void ResetProgressDialog::OnResetAnswer(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response) {
    // A null response and one of another type both give null here, so they count as a failed
    // reset, as does an answer with isReset false.
    auto* answer = dynamic_cast<KorvaneServer::Operations::ResetAccountProgressResponse*>(response.get());
    if (answer && answer->isReset) StartCoroutine(RestartAfterReset());
    else KorvaneServer::ClientServices::ProgressDialog().Hide();
}

engine::Routine ResetProgressDialog::RestartAfterReset() {
    // The progress dialog stays up during these two seconds.
    co_await engine::WaitForSeconds{RESTART_DELAY_SECONDS};
    KorvaneServer::ClientServices::ProgressDialog().Hide();
    // The preferences are cleared first, while the session account that names the per-account keys
    // is still in place. The clear-account flag is set before the connection scene loads, so that
    // it is already there when the scene starts.
    ResetPrefs();
    ServerRequest::Disconnect();
    KorvaneServer::ConnectionLogic::shouldClearAccount = true;
    ApplicationWrapper::LoadConnectionScene();
}

void ResetProgressDialog::ResetPrefs() {
    korv::Preferences& preferences = korv::Preferences::Current();
    for (const char* key : kDeletedKeys) preferences.DeleteKey(key);
    // Set after the deletions above; this key is not among the plain names deleted there.
    preferences.SetInt(RESET_IN_PROGRESS_KEY, 1);
    for (const char* key : AnalyticsHelper::ACCOUNT_KEYS) preferences.DeleteKey(GameUtilsAccount::GetAccountPrefString(key));
}

void ResetProgressDialog::RegisterType() {
    engine::ComponentTypes::Register<ResetProgressDialog>("ResetProgressDialog")
        .Field("accountIdInput", &ResetProgressDialog::accountIdInput)
        .Message("OnResetClick", &ResetProgressDialog::OnResetClick)
        .Message("OnCancelClick", &ResetProgressDialog::OnCancelClick);
}
