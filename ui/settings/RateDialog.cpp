/*
 * Leads the player from picking stars to a reward notice. RateDialog::Toggle opens the dialog and
 * resets it, a RateButton reports its index to OnRateClick, and OnSendClick sends the selection to
 * the server. OnRateRewardGranted handles the answer: GameParameters::minRate separates ratings
 * that open the store page from those that open RateFeedbackDialog. Both ways end in
 * RateRewardDialog, directly or through the feedback form's Hide. The selection, trigger and ids
 * are kept in RateDialog between these steps.
 */
#include "ui/settings/RateDialog.h"

#include "account/AccountUtils.h"
#include "account/CashAndCardsReward.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/TextFormat.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/net/Mail.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "protocol/messages/responses/MarkAppRatedResponse.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/GameButtonUI.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UIUtils.h"
#include "progression/RewardPreviewPanels.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

// ---- star button ----

void RateButton::RegisterType() {
    engine::ComponentTypes::Register<RateButton>("RateButton")
        .Field("_highlight", &RateButton::_highlight)
        .Field("_index", &RateButton::_index)
        .Field("_rateDialog", &RateButton::_rateDialog);
}

// Each call adds another click listener, so a button should be initialised once;
// RateDialog::Toggle sees to that with _isInitialized. The star starts unlit.
void RateButton::Init(RateDialog* rateDialog) {
    _rateDialog = rateDialog;
    _button = GetComponent<engine::Button>();
    if (_button) {
        engine::Ref<RateButton> self(this);
        _button->onClick.AddListener([self] {
            if (self) self->OnButtonClick();
        });
    }
    Toggle(false);
}

void RateButton::Toggle(bool show) {
    if (_highlight) _highlight->SetActive(show);
}

void RateButton::OnButtonClick() {
    if (_rateDialog) _rateDialog->OnRateClick(_index);
}

// ---- rate dialog ----

void RateDialog::RegisterType() {
    engine::ComponentTypes::Register<RateDialog>("RateDialog")
        .Field("_rateButtonsContainer", &RateDialog::_rateButtonsContainer)
        .Field("_androidAppUrl", &RateDialog::_androidAppUrl)
        .Field("_rateReward", &RateDialog::_rateReward)
        .Field("_rateRewardDialog", &RateDialog::_rateRewardDialog)
        .Field("_feedbackDialog", &RateDialog::_feedbackDialog)
        .Field("_rateButtonConfirm", &RateDialog::_rateButtonConfirm);
}

void RateDialog::Init() {
    // Emptying the list first keeps a repeated Init from listing the same buttons twice.
    _rateButtons.clear();
    if (_rateButtonsContainer) {
        for (RateButton* button : _rateButtonsContainer->GetComponentsInChildren<RateButton>(false)) {
            button->Init(this);
            _rateButtons.push_back(button);
        }
    }
    if (_rateReward) _rateReward->SetupRewards(GameParameters::rateReward);
    _selectedIndex = 0;
    _isInitialized = true;
}

// Hiding changes nothing but visibility, so the trigger and ids of the last opening remain for the
// analytics in OnRateRewardGranted.
void RateDialog::Toggle(bool show, const std::string& trigger, int missionId, int productId) {
    if (show) {
        _rateTrigger = trigger;
        _missionId = missionId;
        _productId = productId;
        // The first opening sets the dialog up, so callers need not call Init. It must come before
        // the loop below, which works on the buttons that Init collects.
        if (!_isInitialized) Init();
        _selectedIndex = 0;
        if (_rateReward) _rateReward->SetupRewards(GameParameters::rateReward);
        for (const auto& button : _rateButtons) {
            if (button) button->Toggle(false);
        }
        // The cooldown starts when the dialog opens, whether or not the player goes on to rate.
        // The time is stored as decimal text, so a reader has to parse it.
        korv::Preferences::Current().SetString(FORCED_COOLDOWN_PREF, std::to_string(GameUtilsCore::CurrentTime()));
        korv::Preferences::Current().Save();
        // With no star picked there is nothing to send; OnRateClick enables the button once the
        // index is above 0.
        if (_rateButtonConfirm) _rateButtonConfirm->SetEnabled(false, true);
    }
    UIUtils::SetActive(gameObject(), show);
}

void RateDialog::OnRateClick(int index) {
    _selectedIndex = index;
    if (_rateButtonConfirm) _rateButtonConfirm->SetEnabled(index > 0, true);
    // Stars up to the picked one are lit and the rest put out: with buttons numbered 1 to 5, index
    // 3 lights 1, 2 and 3 and darkens 4 and 5. A later, lower pick therefore takes stars away.
    for (const auto& button : _rateButtons) {
        if (button) button->Toggle(button->Index() <= index);
    }
}

void RateDialog::OnSendClick() {
    if (_selectedIndex <= 0) return;
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    engine::Ref<RateDialog> self(this);
    // The reply handler reads _selectedIndex again instead of receiving the number sent, so the
    // selection has to stay unchanged until the answer arrives.
    ServerRequest::MarkAppRated(_selectedIndex, [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
        if (self) self->OnRateRewardGranted(std::move(reply));
    });
}

void RateDialog::OnRateRewardGranted(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
    ProgressDialogUI::Hide();
    // This step, closing the window and storing appRate do not depend on the reply. With a minRate
    // of 4, ratings 4 and 5 open the store page and 3 does not.
    if (_selectedIndex >= GameParameters::minRate) KorvaneServer::ClientServices::UrlOpener().OpenURL(_androidAppUrl);
    gameObject()->SetActive(false);
    auto* account = ServerRequest::account();
    // Once appRate is not 0, SettingsDialogController::ToggleRateDialog opens the store page
    // instead of this dialog. The feedback letter also quotes this value, so it is set before the
    // form can open.
    if (account) account->appRate = _selectedIndex;
    const auto* rated = dynamic_cast<const KorvaneServer::Operations::MarkAppRatedResponse*>(reply.get());
    // A null reply, another reply type or a refusal stops here: no analytics event, no reward and
    // no further window.
    if (!rated || !rated->isSuccess) return;
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnRateUsNew(_selectedIndex, _rateTrigger.empty() ? "unknown" : _rateTrigger, _missionId, _productId);
    if (account) {
        auto reward = GameUtilsAccount::GetReward(GameParameters::rateReward, *account, false);
        KorvaneServer::GameData::AccountUtils::GrantReward(*account, &reward);
    }
    // A low rating gets the feedback form first, and the form's Hide then shows the reward notice.
    // A high rating gets the notice at once.
    if (_selectedIndex < GameParameters::minRate) {
        if (_feedbackDialog) _feedbackDialog->gameObject()->SetActive(true);
    } else if (_rateRewardDialog) {
        _rateRewardDialog->Show();
    }
}

// ---- feedback form ----

void RateFeedbackDialog::RegisterType() {
    engine::ComponentTypes::Register<RateFeedbackDialog>("RateFeedbackDialog")
        .Field("_feedbackInput", &RateFeedbackDialog::_feedbackInput)
        .Field("_sendButton", &RateFeedbackDialog::_sendButton)
        .Field("_supportMail", &RateFeedbackDialog::_supportMail)
        .Field("_rateReward", &RateFeedbackDialog::_rateReward);
}

void RateFeedbackDialog::Awake() {
    if (!_feedbackInput) return;
    engine::Ref<RateFeedbackDialog> self(this);
    // The check runs when the text changes; until the first edit the send button keeps the state
    // it was given elsewhere.
    _feedbackInput->onValueChanged.AddListener([self](const std::string& text) {
        if (self) self->CheckInput(text);
    });
}

void RateFeedbackDialog::CheckInput(const std::string& feedbackStr) {
    // Any character counts as feedback, a single blank included.
    if (_sendButton) _sendButton->SetInteractable(!feedbackStr.empty());
}

void RateFeedbackDialog::SendFeedback() {
    const auto* account = ServerRequest::account();
    // The letter opens with a line such as "Account Id: 42; Rating: 2", followed by the player's
    // text. Without an account both numbers are 0.
    const std::string firstLine = korv::Format("Account Id: {0}; Rating: {1}", account ? account->id : 0,
                                               account ? account->appRate : 0);
    const engine::MailLetter letter{_supportMail, SUBJECT,
                                    firstLine + "\n" + (_feedbackInput ? _feedbackInput->text() : std::string())};
    const engine::MailResult result = engine::SendMail(letter);
    // A failed sending is logged and not shown to the player; the form closes and the reward
    // notice follows as after a success.
    if (!result.sent()) Log::Error("The feedback letter was not sent: " + result.description);
    Hide();
}

void RateFeedbackDialog::Hide() {
    gameObject()->SetActive(false);
    if (_rateReward) _rateReward->Show();
}

// ---- reward notice ----

void RateRewardDialog::RegisterType() {
    engine::ComponentTypes::Register<RateRewardDialog>("RateRewardDialog").Field("_rateReward", &RateRewardDialog::_rateReward);
}

void RateRewardDialog::Show() {
    // The mark is saved before the notice appears and cleared in Hide. If the game ends while the
    // notice is open, the stored 1 tells that it was not dismissed.
    korv::Preferences::Current().SetInt(REWARD_NOT_VIEWED_PREF, 1);
    korv::Preferences::Current().Save();
    if (_rateReward) _rateReward->SetupRewards(GameParameters::rateReward);
    UIUtils::SetActive(gameObject(), true);
}

void RateRewardDialog::Hide() {
    korv::Preferences::Current().SetInt(REWARD_NOT_VIEWED_PREF, 0);
    korv::Preferences::Current().Save();
    UIUtils::SetActive(gameObject(), false);
}

}  // namespace KorvaneCommon::UI
