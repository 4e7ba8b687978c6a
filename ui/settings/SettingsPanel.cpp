// The settings panel of the canvas UI (its class-wide option readers are in ui/SettingsUI.cpp).

#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "core/LocalizationStore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "data/tables/GameParameters.h"
#include "data/tables/LanguagesDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/FullScreenVideoPlayer.h"
#include "shell/HardwareButtonController.h"
#include "shell/LocalTranslations.h"
#include "shell/UtilitesPlatform.h"
#include "ui/GameButtonUI.h"
#include "ui/HighlightSwappers.h"
#include "ui/ProgressDialogUI.h"
#include "ui/SettingsUI.h"
#include "ui/UIUtils.h"
#include "ui/settings/DeleteAccountPanel.h"
#include "ui/settings/LanguageGameButtonUI.h"
#include "ui/settings/LanguagesUI.h"
#include "ui/settings/PrivacyDialog.h"
#include "ui/settings/RateDialog.h"
#include "ui/settings/SettingsOptions.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

// Ties string names to members and handlers. The strings are independent of the C++ names, so a
// member can be renamed here as long as its string stays the same for the data that refers to it.
// Several handlers are also attached in Awake or Start; a control bound both ways would run its
// handler twice per click, and a toggle would then undo itself.
void SettingsUI::RegisterType() {
    using S = SettingsUI;
    engine::ComponentTypes::Register<S>("KorvaneCommon.UI.SettingsUI")
        .Field("_soundButton", &S::_soundButton)
        .Field("_musicButton", &S::_musicButton)
        .Field("_gridButton", &S::_gridButton)
        .Field("_endTurnDialogButton", &S::_endTurnDialogButton)
        .Field("_hasteAIButton", &S::_hasteAIButton)
        .Field("_teamPanelsVisibilityButton", &S::_teamPanelsVisibilityButton)
        .Field("_initiativeBarVisibilityButton", &S::_initiativeBarVisibilityButton)
        .Field("_effectsBarVisibilityButton", &S::_effectsBarVisibilityButton)
        .Field("_storeButton", &S::_storeButton)
        .Field("_languageButton", &S::_languageButton)
        .Field("_removeAccountButton", &S::_removeAccountButton)
        .Field("_cancelAccountRemoveButton", &S::_cancelAccountRemoveButton)
        .Field("_weaponsScreenButton", &S::_weaponsScreenButton)
        .Field("_creditsDialog", &S::_creditsDialog)
        .Field("_finalDialog", &S::_finalDialog)
        .Field("_socialDialog", &S::_socialDialog)
        .Field("_languagesDialog", &S::_languagesDialog)
        .Field("_qualityDialog", &S::_qualityDialog)
        .Field("_privacyDialog", &S::_privacyDialog)
        .Field("_rateDialog", &S::_rateDialog)
        .Field("_pvpRatingDialog", &S::_pvpRatingDialog)
        .Field("_deleteAccountPanel", &S::_deleteAccountPanel)
        .Field("_videoPlayer", &S::_videoPlayer)
        .Field("_settingsPanelRect", &S::_settingsPanelRect)
        .Field("_settingsContent", &S::_settingsContent)
        .Field("defaultRatingURL", &S::defaultRatingURL)
        .Field("defaultGameURL", &S::defaultGameURL)
        .Field("defaultZandrelURL", &S::defaultZandrelURL)
        .Field("defaultSupportURL", &S::defaultSupportURL)
        .Field("defaultForumURL", &S::defaultForumURL)
        // The handlers that controls are bound to by name.
        .Message("OnSoundClick", &S::OnSoundClick)
        .Message("OnMusicClick", &S::OnMusicClick)
        .Message("OnSecretClick", &S::OnSecretClick)
        .Message("OnGridClick", &S::OnGridClick)
        .Message("OnQualityClick", &S::OnQualityClick)
        .Message("OnHasteAIButtonClick", &S::OnHasteAIButtonClick)
        .Message("OnShowEndTurnDialogClick", &S::OnShowEndTurnDialogClick)
        .Message("OnTeamsPanelVisibilityButtonClick", &S::OnTeamsPanelVisibilityButtonClick)
        .Message("OnInitiativeBarVisibilityButtonClick", &S::OnInitiativeBarVisibilityButtonClick)
        .Message("OnEffectsBarVisibilityButtonClick", &S::OnEffectsBarVisibilityButtonClick)
        .Message("OnWeaponsScreenButtonClick", &S::OnWeaponsScreenButtonClick)
        .Message("OnCloseSettingsClick", &S::OnCloseSettingsClick)
        .Message("OnCreditsClick", &S::OnCreditsClick)
        .Message("OnIntroMovieClick", &S::OnIntroMovieClick)
        .Message("OnPrivacyClick", &S::OnPrivacyClick)
        .Message("OnFinalDialogClick", &S::OnFinalDialogClick)
        .Message("OnIntroSkip", &S::OnIntroSkip)
        .Message("OnLanguagesClick", &S::OnLanguagesClick)
        .Message("GetRewardForSocial", &S::GetRewardForSocial)
        .Message("OnRatingClick", &S::OnRatingClick)
        .Message("OnGameURLClick", &S::OnGameURLClick)
        .Message("OnZandrelURLClick", &S::OnZandrelURLClick)
        .Message("OnSupportURLClick", &S::OnSupportURLClick)
        .Message("OnStoreClick", &S::OnStoreClick)
        .Message("OnSocialClick", &S::OnSocialClick)
        .Message("OnDeleteAccountClick", &S::OnDeleteAccountClick);
}

namespace {

// Attaches a member function to a button. The listener holds a Ref and tests it at click time, so
// a click that arrives when the panel no longer resolves does nothing. Each call adds another
// listener without removing earlier ones, so bind a given button and handler once only.
void BindClick(engine::Button* button, engine::Ref<SettingsUI> self, void (SettingsUI::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

// The option button's own button (also before the option button found it when it woke).
engine::Button* ButtonOf(ButtonWithExtraHighlight* button) {
    if (!button) return nullptr;
    return button->Button() ? button->Button() : button->GetComponent<engine::Button>();
}

// Accepts a missing button, so callers can pass optional scene references without checking them.
void Highlight(ButtonWithExtraHighlight* button, bool on) {
    if (button) button->SetHighlight(on);
}

void OpenUrl(const std::string& url) { KorvaneServer::ClientServices::UrlOpener().OpenURL(url); }

}  // namespace

// Binds the clicks once per panel instance. Absent buttons are skipped by the helpers, so a scene
// may leave out options it does not offer.
void SettingsUI::Awake() {
    engine::Ref<SettingsUI> self(this);
    BindClick(ButtonOf(_musicButton.get()), self, &SettingsUI::OnMusicClick);
    BindClick(ButtonOf(_soundButton.get()), self, &SettingsUI::OnSoundClick);
    BindClick(_storeButton.get(), self, &SettingsUI::OnStoreClick);
    if (_languageButton) BindClick(_languageButton->Button(), self, &SettingsUI::OnLanguagesClick);
    BindClick(ButtonOf(_gridButton.get()), self, &SettingsUI::OnGridClick);
    BindClick(ButtonOf(_endTurnDialogButton.get()), self, &SettingsUI::OnShowEndTurnDialogClick);
    BindClick(ButtonOf(_hasteAIButton.get()), self, &SettingsUI::OnHasteAIButtonClick);
    BindClick(ButtonOf(_teamPanelsVisibilityButton.get()), self, &SettingsUI::OnTeamsPanelVisibilityButtonClick);
    BindClick(ButtonOf(_initiativeBarVisibilityButton.get()), self, &SettingsUI::OnInitiativeBarVisibilityButtonClick);
    BindClick(ButtonOf(_effectsBarVisibilityButton.get()), self, &SettingsUI::OnEffectsBarVisibilityButtonClick);
    // The account is fetched once here; the store and removal handlers use this member and test it
    // for null instead of asking the server layer again.
    _account = ServerRequest::account();
}

// Brings the widgets in line with the stored options, then wires up the account deletion panel.
// The option readers are the source of truth here, not the state the buttons have in the scene.
void SettingsUI::Start() {
    // Hidden at the start; ShowWeaponsButtonAfterEnoughTaps is what brings it back.
    if (_weaponsScreenButton) _weaponsScreenButton->SetActive(false);
    // SetMute both lights the button and stores the flag, so these two calls write the current
    // values back unchanged.
    SetMute(false, IsSoundMuted());
    SetMute(true, IsMusicMuted());
    Highlight(_gridButton.get(), IsVisibleGrid());
    Highlight(_endTurnDialogButton.get(), IsShowEndTurnConfirmation());
    Highlight(_hasteAIButton.get(), IsHasteAI());
    Highlight(_teamPanelsVisibilityButton.get(), TeamPanelsAreVisible());
    Highlight(_initiativeBarVisibilityButton.get(), InitiativeBarIsVisible());
    Highlight(_effectsBarVisibilityButton.get(), EffectsBarVisible());
    // A game parameter of 0 removes the option from the panel altogether, whatever the player has
    // stored for it. The same holds for the initiative bar below.
    if (_teamPanelsVisibilityButton) _teamPanelsVisibilityButton->gameObject()->SetActive(GameParameters::teamUnitPanelsAreActive != 0);
    if (_initiativeBarVisibilityButton) {
        _initiativeBarVisibilityButton->gameObject()->SetActive(GameParameters::initiativeBarIsActivated != 0);
    }
    const auto* language = KorvaneServer::GameData::LanguagesDB::GetLanguageData(korv::LocalizationStore::Language());
    // With no data for the current language the button keeps the text and flag it already has. The
    // label uses the localized name, while the flag is looked up by the plain name.
    if (language && _languageButton) {
        _languageButton->SetText(language->localizedName, false);
        if (_languagesDialog) _languagesDialog->SetFlagForButton(_languageButton.get(), language->name);
    }
    engine::Ref<SettingsUI> self(this);
    if (_removeAccountButton) BindClick(_removeAccountButton->Button(), self, &SettingsUI::OnDeleteAccountClick);
    if (_deleteAccountPanel) {
        _deleteAccountPanel->Init(_settingsContent.get());
        // Subscribed before the ToggleActivation call below, so a notification raised by that
        // first switch already reaches this panel and refreshes the removal buttons.
        _deleteAccountPanel->OnToggleActivation.Add([self] {
            if (self) self->UpdateRemoveAccountButtons();
        });
        _deleteAccountPanel->ToggleActivation(false);
    }
}

// Runs on each activation, not just the first. The quality dialog is opened with this panel
// hidden, so its text may be out of date on return, and the removal state is refreshed for the
// same reason.
void SettingsUI::OnEnable() {
    if (_qualityDialog) _qualityDialog->UpdateButtonQualityText();
    UpdateRemoveAccountButtons();
}

// ---- options ----

void SettingsUI::SetMute(bool isMusic, bool isMute) {
    // The highlight is the inverse of the flag: a lit button means audible, so isMute true turns
    // the light off.
    Highlight(isMusic ? _musicButton.get() : _soundButton.get(), !isMute);
    SettingsOptions::StoreMute(isMusic, isMute);
}

void SettingsUI::OnSoundClick() {
    // The stored flag is read and inverted, so the button's own highlight is never used as state.
    SetMute(false, !IsSoundMuted());
    CountSecretTap(false);
}

void SettingsUI::OnMusicClick() {
    SetMute(true, !IsMusicMuted());
    CountSecretTap(true);
}

// Counts alternating taps on the two audio buttons. Starting from _musicClicked false, the taps
// music, sound, sound, music give the counts 1, 2, 0, 1: the repeated sound tap breaks the run,
// and the next music tap begins a new one.
void SettingsUI::CountSecretTap(bool music) {
    // An unbroken alternation that starts with music: a tap of the other button than the last counts.
    if (_musicClicked != music) {
        ++_secretClickCounter;
        ShowWeaponsButtonAfterEnoughTaps();
    } else {
        _secretClickCounter = 0;
    }
    // Must follow the comparison above, otherwise each tap would be compared with itself and the
    // count would stay at 0.
    _musicClicked = music;
}

void SettingsUI::ShowWeaponsButtonAfterEnoughTaps() {
    // The comparison is strict, so the button appears on tap SECRET_CLICKS + 1. Resetting the
    // counter later does not hide the button again.
    if (_secretClickCounter > SECRET_CLICKS && _weaponsScreenButton) _weaponsScreenButton->SetActive(true);
}

// A second way to feed the same counter: true adds one tap without checking for alternation, and
// false clears the count. It leaves _musicClicked alone, so the next audio tap is still compared
// with the last audio tap.
void SettingsUI::OnSecretClick(bool activate) {
    if (!activate) {
        _secretClickCounter = 0;
        return;
    }
    ++_secretClickCounter;
    ShowWeaponsButtonAfterEnoughTaps();
}

void SettingsUI::OnGridClick() {
    // The new value is worked out once, before storing, and used for both the preference and the
    // highlight. Reading the option again after the store and inverting it there would give the
    // opposite result. The toggle handlers below follow the same order.
    const bool visible = !IsVisibleGrid();
    SettingsOptions::StoreGrid(visible);
    Highlight(_gridButton.get(), visible);
}

void SettingsUI::OnHasteAIButtonClick() {
    const bool on = !IsHasteAI();
    SettingsOptions::StoreHasteAi(on);
    Highlight(_hasteAIButton.get(), on);
}

void SettingsUI::OnShowEndTurnDialogClick() {
    const bool on = !IsShowEndTurnConfirmation();
    SettingsOptions::StoreEndTurn(on);
    Highlight(_endTurnDialogButton.get(), on);
}

// This toggle and the two below only store the flag and light the button; unlike the grid and AI
// haste options, their store functions notify no battle object.
void SettingsUI::OnTeamsPanelVisibilityButtonClick() {
    const bool on = !TeamPanelsAreVisible();
    SettingsOptions::StoreTeamPanels(on);
    Highlight(_teamPanelsVisibilityButton.get(), on);
}

void SettingsUI::OnInitiativeBarVisibilityButtonClick() {
    const bool on = !InitiativeBarIsVisible();
    SettingsOptions::StoreInitiativeBar(on);
    Highlight(_initiativeBarVisibilityButton.get(), on);
}

void SettingsUI::OnEffectsBarVisibilityButtonClick() {
    const bool on = !EffectsBarVisible();
    SettingsOptions::StoreEffectsBar(on);
    Highlight(_effectsBarVisibilityButton.get(), on);
}

void SettingsUI::OnWeaponsScreenButtonClick() { OnCloseSettingsClick(); }

// ---- dialogs and links ----

void SettingsUI::OnCloseSettingsClick() {
    // Closing works in two levels: while the deletion panel is open, the first close only returns
    // to the settings, and the next one closes the panel itself. The early return also keeps the
    // battle menu and the back key subscription as they are.
    if (_deleteAccountPanel && _deleteAccountPanel->IsActive()) {
        ToggleDeleteAccountPanelActivation(false);
        return;
    }
    // In a battle the menu that opened the panel shows again.
    if (korv::client::GameLogic* battle = korv::client::GameLogic::Get())
        if (korv::client::GameUI* hud = battle->GetGameUI()) hud->SetMenuDialogVisible(true, false);
    // A panel closed by its button leaves the back key (a press would else find it gone and do nothing).
    if (auto* router = HardwareButtonController::Instance()) router->Unsubscribe(gameObject());
    UIUtils::SetActive(gameObject(), false);
}

namespace {

// Shows a dialog and registers it for the back key. Without a router the dialog still opens, only
// without back key handling.
void ShowWithBack(engine::GameObject* dialog) {
    if (!dialog) return;
    UIUtils::SetActive(dialog, true);
    if (auto* router = HardwareButtonController::Instance()) router->Subscribe(dialog);
}

}  // namespace

void SettingsUI::OnQualityClick() {
    UIUtils::SetActive(gameObject(), false);
    if (!_qualityDialog) return;
    // Init runs while the dialog is still hidden, so its contents are set up before it is shown.
    // The language dialog below is opened the same way.
    _qualityDialog->Init();
    ShowWithBack(_qualityDialog->gameObject());
}

void SettingsUI::OnLanguagesClick() {
    UIUtils::SetActive(gameObject(), false);
    if (!_languagesDialog) return;
    _languagesDialog->Init();
    ShowWithBack(_languagesDialog->gameObject());
}

void SettingsUI::OnCreditsClick() { ShowWithBack(_creditsDialog.get()); }
void SettingsUI::OnFinalDialogClick() { ShowWithBack(_finalDialog.get()); }

void SettingsUI::OnSocialClick() {
    if (_socialDialog) UIUtils::SetActive(_socialDialog.get(), true);
}

// The flag ignores further clicks while the movie plays. It is set before Play, so a callback that
// ran at once would still leave it false, and it is cleared only through the Ref, in case the
// panel has gone by the time playback ends.
void SettingsUI::OnIntroMovieClick() {
    if (_startPlayIntro || !_videoPlayer) return;
    _startPlayIntro = true;
    engine::Ref<SettingsUI> self(this);
    _videoPlayer->Play(
        [self] {
            if (self) self->_startPlayIntro = false;
        },
        false);
}

// Only asks the player to stop; clearing the playing flag is left to the callback that was passed
// to Play.
void SettingsUI::OnIntroSkip() {
    if (_videoPlayer) _videoPlayer->Stop();
}

void SettingsUI::OnPrivacyClick() {
    if (!_privacyDialog) return;
    // LocalTranslations keeps its own language, so it is switched to the game's current one before
    // the dialog is shown.
    LocalTranslations::Instance().SetLanguage(UtilitesPlatform::GetSystemLanguageByName(korv::LocalizationStore::Language()));
    _privacyDialog->Show(true);
}

void SettingsUI::OnStoreClick() {
    // The in-game rating dialog needs all of these: the parameter equal to 1, a known account, an
    // appRate of 0 and a dialog in the scene. If one fails, the store page opens instead; with the
    // parameter at 1 and an appRate of 4, for example, the player goes straight to the store.
    if (GameParameters::useCustomRateDialog != 1 || !_account || _account->appRate != 0 || !_rateDialog) {
        OpenGameStorePage();
        return;
    }
    _rateDialog->Toggle(true, "Settings", -1, -1);
}

void SettingsUI::OnRatingClick() {
    // Reported on each click, before the check for the dialog, so the event does not depend on the
    // dialog being present.
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::RatingPage);
    if (_pvpRatingDialog) _pvpRatingDialog->SetActive(true);
}

// The addresses are registered fields, so they can come from the component's data instead of being
// fixed in these handlers.
void SettingsUI::OnGameURLClick() { OpenUrl(defaultGameURL); }
void SettingsUI::OnZandrelURLClick() { OpenUrl(defaultZandrelURL); }
void SettingsUI::OnSupportURLClick() { OpenUrl(defaultSupportURL); }

// Exactly one of the two flags sent is true, so a false argument asks for the other network's
// reward, not for none.
void SettingsUI::GetRewardForSocial(bool facebook) {
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    _openFacebookAfterReward = facebook;
    // The callback ignores the reply's contents and only takes down the progress display raised
    // above.
    ServerRequest::RedeemPromoSite(facebook, !facebook, [](auto) { ProgressDialogUI::Hide(); });
}

// ---- account deletion ----

void SettingsUI::UpdateRemoveAccountButtons() {
    // The remove button is hidden on every refresh, before the pending state is looked at.
    if (_removeAccountButton) _removeAccountButton->gameObject()->SetActive(false);
    if (!_cancelAccountRemoveButton) return;
    // Zero days left still counts as a pending removal; a negative number or a missing account
    // means there is none. So 5 and 0 show the cancel button with that number in its text, and -1
    // hides it.
    const bool pending = _account && _account->daysLeftForDelete >= 0;
    _cancelAccountRemoveButton->gameObject()->SetActive(pending);
    if (!pending) return;
    _cancelAccountRemoveButton->SetText(
        LocalizationUtils::LocalizeText("cancel_delete_account_button_text", {_account->daysLeftForDelete}), false);
    if (engine::Button* button = _cancelAccountRemoveButton->Button()) {
        // This method runs on every activation and after each deletion panel switch. Removing the
        // previous listener first keeps one click from cancelling several times.
        button->onClick.RemoveListener(_removalListener);
        engine::Ref<SettingsUI> self(this);
        _removalListener = button->onClick.AddListener([self] {
            if (self) self->CancelAccountRemoval();
        });
    }
}

void SettingsUI::CancelAccountRemoval() {
    if (_deleteAccountPanel) _deleteAccountPanel->CancelAccountRemoval();
    // The refresh uses the account as it stands when the panel's call returns.
    UpdateRemoveAccountButtons();
}

void SettingsUI::OnDeleteAccountClick() { ToggleDeleteAccountPanelActivation(true); }

void SettingsUI::ToggleDeleteAccountPanelActivation(bool deleteAccountPanelIsActive) {
    // Both references are required, since the panel was given the settings content in Start.
    if (_settingsContent && _deleteAccountPanel) _deleteAccountPanel->ToggleActivation(deleteAccountPanelIsActive);
}

// Shows or hides the grid option and resizes the panel by the height of its row, so that no gap is
// left. With a panel of 600 and a row of 50, showing a hidden row gives 650, showing it again
// changes nothing, and hiding it returns to 600.
void SettingsUI::ToggleGridButtonVisibility(bool visible) {
    if (!_settingsPanelRect || !_gridButton) {
        Log::Error(gameObject()->name() + ": link to settings panel or grid button is null");
        return;
    }
    auto* gridRect = _gridButton->GetComponent<engine::RectTransform>();
    // A button without a RectTransform counts as height 0: it is still switched, but the panel
    // keeps its size.
    const float h = gridRect ? gridRect->rect().height : 0;
    // Read before the switch at the end, because the resize depends on whether the state really
    // changes; otherwise repeated calls would keep growing or shrinking the panel.
    const bool active = _gridButton->gameObject()->activeSelf();
    const float height = _settingsPanelRect->rect().height;
    if (!active && visible) _settingsPanelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height + h);
    if (active && !visible) _settingsPanelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height - h);
    UIUtils::SetActive(_gridButton->gameObject(), visible);
}

}  // namespace KorvaneCommon::UI
