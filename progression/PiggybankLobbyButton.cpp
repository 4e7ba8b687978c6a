/*
 * Drives one piggybank's lobby button from its own copy of the piggybank view, and hands out the
 * panel's template and dialog. Activate binds the view, shows the object and hooks the click;
 * after that PiggybankManager rebinds the view when the account's list changes and calls the bar
 * and timer updates. The separately copied _piggyId keeps the button matched to its record even
 * while the view is out of date. The end of the countdown goes back to the manager, which drops
 * the record and then the button.
 */
#include "progression/PiggybankLobbyButton.h"

#include <algorithm>
#include <climits>

#include "account/AccountData.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "lobby/LobbyUI.h"
#include "progression/PiggybankDialog.h"
#include "progression/PiggybankManager.h"
#include "progression/PiggybankProgressBar.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/PiggybankLobbyButtonStatusMsg.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::Piggybank;

namespace {

// The 64-bit difference is clamped, not cut, to 32 bits: 5,000,000,000 seconds left becomes
// 2,147,483,647. A passed end stays negative: end 1000 at now 1060 gives -60.
int32_t SecondsLeft(int64_t endTime, int64_t now) {
    return static_cast<int32_t>(std::clamp<int64_t>(endTime - now, INT32_MIN, INT32_MAX));
}

}  // namespace

// Only the scene-linked fields and the flash duration are registered; the bound piggybank, its id
// and the dialog are set at run time by Activate.
void PiggybankLobbyButton::RegisterType() {
    engine::ComponentTypes::Register<PiggybankLobbyButton>("PiggybankLobbyButton")
        .Field("_piggyLobbyButton", &PiggybankLobbyButton::_piggyLobbyButton)
        .Field("_piggyLobbyLifeTimer", &PiggybankLobbyButton::_piggyLobbyLifeTimer)
        .Field("_piggyLobbyFillingBar", &PiggybankLobbyButton::_piggyLobbyFillingBar)
        .Field("_piggyLobbyStatusMsg", &PiggybankLobbyButton::_piggyLobbyStatusMsg)
        .Field("_piggyLobbyButtonHighlight", &PiggybankLobbyButton::_piggyLobbyButtonHighlight)
        .Field("_highlightOnFillingDurationSec", &PiggybankLobbyButton::_highlightOnFillingDurationSec);
}

// Copies both the view and the id. The id copy lets the manager match buttons to records without
// going through AccountPiggyData, which points into a list that may have moved. The view must have
// a record, as it is read here without a check.
void PiggybankLobbyButton::Rebind(const Piggybank& piggy) {
    _piggybank = piggy;
    _piggyId = piggy.AccountPiggyData->piggyId;
}

// The caller's pointer is not kept, so a view local to the caller is enough. Each run that gets to
// the end adds another click listener, so a button should be activated once.
void PiggybankLobbyButton::Activate(const Piggybank* piggy, korv::client::PiggybankDialog* piggybankDialog) {
    if (!piggy) {
        Log::Error(gameObject()->name() + ": piggybank link is null");
        return;
    }
    // Binding comes before the novice check, so a button held back for a novice still reports its
    // piggybank through Piggy(), though it is neither shown here nor given a listener.
    Rebind(*piggy);
    const auto* account = ServerRequest::account();
    if (account && account->isPiggybankNovicePlayer() && !piggy->IsFilled()) {
        Log::Debug(gameObject()->name() + ": piggybank cannot be shown to novices before becomes buyable");
        return;
    }
    if (PiggybankProgressBar* bar = _piggyLobbyFillingBar.get()) bar->Init();
    UIUtils::SetActive(gameObject(), true);
    _piggyDialog = piggybankDialog;
    if (engine::Button* button = _piggyLobbyButton.get()) {
        // The listener holds a Ref instead of a bare this, so a click that arrives once the button
        // is gone does nothing.
        const engine::Ref<PiggybankLobbyButton> self(this);
        button->onClick.AddListener([self] {
            if (PiggybankLobbyButton* s = self.get()) s->OnPiggybankDialogActivationClick();
        });
    }
}

void PiggybankLobbyButton::OnPiggybankDialogActivationClick() {
    if (!_piggybank) return;
    // The dialog gets the address of the button's own copy. The flag is false for a tap and true
    // when UpdatePiggybankLobbyBarFillness opens the dialog by itself.
    if (korv::client::LobbyUI::IsExists()) korv::client::LobbyUI::Instance()->ActivatePiggybankDialog(&*_piggybank, false);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnPiggybankDialogOpen(_piggyId);
}

// Redraws from the bound view, so the caller must Rebind first if the record has moved. The life
// timer is not touched here; SetupLifeTimer does that.
void PiggybankLobbyButton::UpdatePiggybankLobbyBarFillness() {
    if (!_piggybank) return;
    const Piggybank& piggy = *_piggybank;
    if (PiggybankProgressBar* bar = _piggyLobbyFillingBar.get())
        bar->SmoothProgressUpdate(static_cast<float>(piggy.CurrentFilling()), static_cast<float>(piggy.MaxTargetFilling()),
                                  true);
    UpdatePiggybankFillingMessage();
    if (engine::GameObject* highlight = _piggyLobbyButtonHighlight.get()) UIUtils::SetActive(highlight, piggy.IsFilled());
    // The flash is started only on an active object; an inactive button gets it from OnEnable when
    // it is shown.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ActivateLobbyButtonHighlightOnFilling());
    const bool filled = piggy.IsFilled(), full = piggy.IsFull();
    // Filled and full have separate flags. A piggybank that becomes filled and later full opens
    // the dialog twice; one that reaches both between two updates opens it once, and both flags
    // are then set together.
    if ((!PiggybankManager::CheckDialogShownOnFirstlyFilled(_piggyId) && filled) ||
        (!PiggybankManager::CheckDialogShownOnFirstlyFull(_piggyId) && full)) {
        if (korv::client::LobbyUI::IsExists()) korv::client::LobbyUI::Instance()->ActivatePiggybankDialog(&*_piggybank, true);
        PiggybankManager::ToggleDialogShownAccountDataValues(_piggyId, filled, full);
    }
    // One dialog serves all the buttons, so it is refreshed only if it is open on this very
    // piggybank.
    korv::client::PiggybankDialog* dialog = _piggyDialog.get();
    if (dialog && dialog->gameObject()->activeInHierarchy() && dialog->PiggyId() == _piggyId)
        dialog->UpdateFillingAndTimer();
}

void PiggybankLobbyButton::UpdatePiggybankFillingMessage() {
    PiggybankLobbyButtonStatusMsg* message = _piggyLobbyStatusMsg.get();
    if (!message || !_piggybank) return;
    // Full is tested before filled, so a piggybank that is both reads as Full.
    message->SetupStatus(_piggybank->IsFull()     ? PiggybankFillingEnum::Full
                         : _piggybank->IsFilled() ? PiggybankFillingEnum::Filled
                                                  : PiggybankFillingEnum::Empty);
}

// Does nothing on a fresh copy of the template, which has no piggybank yet. Activate binds before
// it shows the object, so the first showing can already flash.
void PiggybankLobbyButton::OnEnable() {
    if (_piggybank) StartCoroutine(ActivateLobbyButtonHighlightOnFilling());
}

// An unchanged filling, or a highlight already shown, waits a frame and flashes all the same.
engine::Routine PiggybankLobbyButton::ActivateLobbyButtonHighlightOnFilling() {
    if (!_piggybank) co_return;
    const std::string key = PiggybankManager::LOBBY_FILLING_KEY + std::to_string(_piggyId);
    korv::Preferences& prefs = korv::Preferences::Current();
    // Filling and key are taken before the first wait, so a rebind during the wait does not mix
    // two states in what is stored.
    const int32_t filling = _piggybank->CurrentFilling();
    engine::GameObject* highlight = _piggyLobbyButtonHighlight.get();
    // The stored value defaults to 0, so a piggybank with filling 0 and no stored value counts as
    // unchanged.
    if (prefs.GetInt(key, 0) == filling || (highlight && highlight->activeSelf())) co_await engine::WaitForNextFrame{};
    prefs.SetInt(key, filling);
    if (highlight) UIUtils::SetActive(highlight, true);
    co_await engine::WaitForSeconds{_highlightOnFillingDurationSec};
    // The highlight is fetched again because it may have been destroyed during the wait.
    if (engine::GameObject* still = _piggyLobbyButtonHighlight.get()) UIUtils::SetActive(still, false);
}

// Can be run again at any time: it shows or hides the countdown to suit the current end time,
// which is why the manager calls it after each bar update.
void PiggybankLobbyButton::SetupLifeTimer() {
    UITimer* timer = _piggyLobbyLifeTimer.get();
    if (!_piggybank || !timer) {
        Log::Error(gameObject()->name() + ": piggybank or timer object link is null");
        return;
    }
    if (!_piggybank->LifeTimerIsActive()) {
        UIUtils::SetActive(timer->gameObject(), false);
        return;
    }
    // Server time is divided by 1000 to match endTime, which is in seconds.
    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    UIUtils::SetActive(timer->gameObject(), true);
    const engine::Ref<PiggybankLobbyButton> self(this);
    timer->Show(
        now, SecondsLeft(_piggybank->AccountPiggyData->endTime, now),
        [self] {
            if (PiggybankLobbyButton* s = self.get()) s->OnPiggyLobbyLifetimerEnd();
        },
        LocalizationUtils::LocalizeText("sale_days_left"), "", false);
}

void PiggybankLobbyButton::OnPiggyLobbyLifetimerEnd() {
    // The id is copied first because the next call takes this button down. Passing false records
    // the piggybank as not bought and sends no purchase request.
    const int32_t id = _piggyId;
    PiggybankManager::DeactivatePiggybanksById(false, {id});
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnPiggybankBought(id, 0, 0);
}

// Destroys the whole game object but leaves the manager's button list alone; the manager's callers
// erase or clear their entries themselves.
void PiggybankLobbyButton::DeactivatePiggybankLobbyButton() {
    if (engine::Button* button = _piggyLobbyButton.get()) button->onClick.RemoveAllListeners();
    engine::World::Current().Destroy(gameObject());
}

// ---- the panel ----

void PiggybankLobbyButtonsPanel::RegisterType() {
    engine::ComponentTypes::Register<PiggybankLobbyButtonsPanel>("PiggybankLobbyButtonsPanel")
        .Field("_piggybankLobbyButtonPref", &PiggybankLobbyButtonsPanel::_piggybankLobbyButtonPref)
        .Field("_piggybankDialog", &PiggybankLobbyButtonsPanel::_piggybankDialog);
}

// ShowActivePiggiesButtons asks for both the template and the dialog before it makes any button,
// and stops if either is null.
PiggybankLobbyButton* PiggybankLobbyButtonsPanel::PiggybankLobbyButtonPref() const {
    PiggybankLobbyButton* prefab = _piggybankLobbyButtonPref.get();
    if (!prefab) Log::Error(gameObject()->name() + ": Piggybank lobby button serialize field is null");
    return prefab;
}

korv::client::PiggybankDialog* PiggybankLobbyButtonsPanel::PiggybankDialog() const {
    korv::client::PiggybankDialog* dialog = _piggybankDialog.get();
    if (!dialog) Log::Error(gameObject()->name() + ": Piggybank dialog serialize field is null");
    return dialog;
}

}  // namespace KorvaneCommon::UI
