// The settings panel of the older toolkit (its class-wide readers and the
// store page are in ui/SettingsUI.cpp).

#include "core/LocalizationStore.h"
#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "data/tables/LanguagesDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/platform/SystemInfo.h"
#include "legacy/LanguagesUI.h"
#include "legacy/QualityUI.h"
#include "legacy/widgets/GameButtonUI.h"
#include "legacy/widgets/MessageBox.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/FullScreenVideoPlayer.h"
#include "shell/HardwareButtonController.h"
#include "shell/LobbyLogic.h"
#include "shell/LocalTranslations.h"
#include "shell/UtilitesPlatform.h"
#include "ui/ProgressDialogUI.h"
#include "ui/SettingsUI.h"
#include "ui/UIUtils.h"
#include "ui/settings/AccountInfoUI.h"
#include "ui/settings/PrivacyDialog.h"
#include "ui/settings/SettingsOptions.h"

namespace engine = korv::engine;
using KorvaneCommon::UI::SettingsOptions;
using KorvaneServer::ServerRequest;

// Registers the widgets and links as fields and the click handlers as messages, all under text
// names. Many handlers have no direct caller here and are reached through these strings, so a
// handler that looks uncalled may still be in use. Renaming a C++ member does not change its
// string; changing the string changes the name the engine knows it by.
void SettingsUI::RegisterType() {
    using S = SettingsUI;
    engine::ComponentTypes::Register<S>("SettingsUI")
        .Field("soundButton", &S::soundButton)
        .Field("musicButton", &S::musicButton)
        .Field("gridButton", &S::gridButton)
        .Field("endTurnDialogButton", &S::endTurnDialogButton)
        .Field("hasteAIButton", &S::hasteAIButton)
        .Field("languageButton", &S::languageButton)
        .Field("weaponsScreenButton", &S::weaponsScreenButton)
        .Field("creditsDialog", &S::creditsDialog)
        .Field("finalDialog", &S::finalDialog)
        .Field("socialDialog", &S::socialDialog)
        .Field("languagesDialog", &S::languagesDialog)
        .Field("qualityDialog", &S::qualityDialog)
        .Field("privacyDialog", &S::privacyDialog)
        .Field("videoPlayer", &S::videoPlayer)
        .Field("nameLabel", &S::nameLabel)
        .Field("idLabel", &S::idLabel)
        .Field("pvpRatingLabel", &S::pvpRatingLabel)
        .Field("emblem", &S::emblem)
        .Field("loginButton", &S::loginButton)
        .Field("logoutButton", &S::logoutButton)
        .Field("achievementsButton", &S::achievementsButton)
        .Field("defaultRatingURL", &S::defaultRatingURL)
        .Field("defaultGameURL", &S::defaultGameURL)
        .Field("defaultZandrelURL", &S::defaultZandrelURL)
        .Field("defaultSupportURL", &S::defaultSupportURL)
        .Field("defaultForumURL", &S::defaultForumURL)
        .Field("moreGamesURL", &S::moreGamesURL)
        .Field("kvAppURL", &S::kvAppURL)
        .Field("facebookURL", &S::facebookURL)
        .Field("twitterURL", &S::twitterURL)
        .Field("vkURL", &S::vkURL)
        .Message("OnSoundClick", &S::OnSoundClick)
        .Message("OnMusicClick", &S::OnMusicClick)
        .Message("OnSecretClick", &S::OnSecretClick)
        .Message("OnGridClick", &S::OnGridClick)
        .Message("OnQualityClick", &S::OnQualityClick)
        .Message("OnHasteAIButtonClick", &S::OnHasteAIButtonClick)
        .Message("OnShowEndTurnDialogClick", &S::OnShowEndTurnDialogClick)
        .Message("OnWeaponsScreenButtonClick", &S::OnWeaponsScreenButtonClick)
        .Message("OnCloseSettingsClick", &S::OnCloseSettingsClick)
        .Message("OnCreditsClick", &S::OnCreditsClick)
        .Message("OnIntroMovieClick", &S::OnIntroMovieClick)
        .Message("OnPrivacyClick", &S::OnPrivacyClick)
        .Message("OnFinalDialogClick", &S::OnFinalDialogClick)
        .Message("OnIntroSkip", &S::OnIntroSkip)
        .Message("OnLanguagesClick", &S::OnLanguagesClick)
        .Message("GetRewardForSocial", &S::GetRewardForSocial)
        .Message("OnStoreClick", &S::OnStoreClick)
        .Message("OnRatingClick", &S::OnRatingClick)
        .Message("OnGameURLClick", &S::OnGameURLClick)
        .Message("OnZandrelURLClick", &S::OnZandrelURLClick)
        .Message("OnSupportURLClick", &S::OnSupportURLClick)
        .Message("OnForumURLClick", &S::OnForumURLClick)
        .Message("OnMoreGamesClick", &S::OnMoreGamesClick)
        .Message("OnKVAppLinkClick", &S::OnKVAppLinkClick)
        .Message("OnFacebookClick", &S::OnFacebookClick)
        .Message("OnTwitterClick", &S::OnTwitterClick)
        .Message("OnVkClick", &S::OnVkClick)
        .Message("OnLoginGPSClick", &S::OnLoginGPSClick)
        .Message("OnLogoutGPSClick", &S::OnLogoutGPSClick)
        .Message("OnAchievementsListClick", &S::OnAchievementsListClick);
}

namespace {

// Accepts a null button, so callers can pass optional widgets without a check of their own.
void Highlight(GameButtonUI* button, bool on) {
    if (button) button->SetHighlight(on);
}

void Show(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

void OpenUrl(const std::string& url) { KorvaneServer::ClientServices::UrlOpener().OpenURL(url); }

// Shows a dialog and subscribes it to the hardware button controller. Without a controller the
// dialog still opens, just without that subscription.
void ShowWithBack(engine::GameObject* dialog) {
    if (!dialog) return;
    UIUtils::SetActive(dialog, true);
    if (auto* router = HardwareButtonController::Instance()) router->Subscribe(dialog);
}

}  // namespace

void SettingsUI::Start() {
    // Hidden at every start; ShowWeaponsButtonAfterEnoughTaps is what brings it back.
    Show(weaponsScreenButton.get(), false);
    // Passes in the values just read, so the stored settings stay the same and the calls serve to
    // set the two highlights.
    SetMute(false, IsSoundMuted());
    SetMute(true, IsMusicMuted());
    Highlight(gridButton.get(), IsVisibleGrid());
    Highlight(endTurnDialogButton.get(), IsShowEndTurnConfirmation());
    Highlight(hasteAIButton.get(), IsHasteAI());
    // If the current language has no row in the table, the button keeps the caption and image it
    // had.
    const auto* language = KorvaneServer::GameData::LanguagesDB::GetLanguageData(korv::LocalizationStore::Language());
    if (language && languageButton) {
        languageButton->SetText(language->localizedName, false);
        languageButton->SetImageName(language->name);
    }
    // Without an account the labels keep their text. With one, an id of 42 gives "ID:42" and a
    // rating of 1500 gives "PvP:1500".
    if (const auto* account = ServerRequest::account()) {
        if (nameLabel) nameLabel->SetText(account->name);
        if (idLabel) idLabel->SetText(korv::Format("ID:{0}", account->id));
        if (pvpRatingLabel) pvpRatingLabel->SetText(korv::Format("PvP:{0}", account->pvpRating));
    }
    if (emblem) emblem->depth = EMBLEM_DEPTH;
    // Outside the lobby none of the login, logout and achievements buttons is switched on. Inside
    // it, an authorized user gets logout and achievements, and anyone else gets login. Nothing is
    // switched off here, so the buttons need to be hidden beforehand.
    if (!LobbyLogic::IsExists()) return;
    if (KorvaneServer::ConnectionLogic::isUserAuthorized) {
        Show(logoutButton.get(), true);
        Show(achievementsButton.get(), true);
    } else {
        Show(loginButton.get(), true);
    }
}

void SettingsUI::OnEnable() {
    // The panel is hidden while the quality dialog is open, so the caption is refreshed each time
    // the panel is enabled again.
    if (qualityDialog) qualityDialog->UpdateButtonQualityText();
}

// ---- options ----

void SettingsUI::SetMute(bool isMusic, bool isMute) {
    // A lit button means the sound or music is on, hence the inverted flag.
    Highlight(isMusic ? musicButton.get() : soundButton.get(), !isMute);
    SettingsOptions::StoreMute(isMusic, isMute);
}

void SettingsUI::OnSoundClick() {
    SetMute(false, !IsSoundMuted());
    // Every sound or music click also feeds the hidden tap sequence, whatever the mute state turns
    // out to be.
    CountSecretTap(false);
}

void SettingsUI::OnMusicClick() {
    SetMute(true, !IsMusicMuted());
    CountSecretTap(true);
}

// Shares its counter with OnSecretClick. Starting with _musicClicked false, the taps music, sound,
// music count 1, 2, 3; a second music tap in a row sets the counter back to 0, and a sound tap
// after that counts 1 again.
void SettingsUI::CountSecretTap(bool music) {
    // An unbroken alternation that starts with music: a tap of the other button than the last counts.
    if (_musicClicked != music) {
        ++_secretClickCounter;
        ShowWeaponsButtonAfterEnoughTaps();
    } else {
        _secretClickCounter = 0;
    }
    // Updated after a miss too, so the next tap is compared with the latest button and not with
    // the last one that counted.
    _musicClicked = music;
}

void SettingsUI::ShowWeaponsButtonAfterEnoughTaps() {
    // The comparison is strict: a limit of N needs N + 1 counted taps. Once shown, the button
    // stays visible even if the counter is reset.
    if (_secretClickCounter > KorvaneCommon::UI::SettingsUI::SECRET_CLICKS) Show(weaponsScreenButton.get(), true);
}

// A second way to reach the same counter: true adds one tap, false starts over. It leaves
// _musicClicked alone, so it does not affect which button the alternation expects next.
void SettingsUI::OnSecretClick(bool activate) {
    if (!activate) {
        _secretClickCounter = 0;
        return;
    }
    ++_secretClickCounter;
    ShowWeaponsButtonAfterEnoughTaps();
}

void SettingsUI::OnGridClick() {
    // The new value is worked out once and used for both storing and highlighting, so the button
    // cannot disagree with what was saved.
    const bool visible = !IsVisibleGrid();
    SettingsOptions::StoreGrid(visible);
    Highlight(gridButton.get(), visible);
}

void SettingsUI::OnHasteAIButtonClick() {
    const bool on = !IsHasteAI();
    SettingsOptions::StoreHasteAi(on);
    Highlight(hasteAIButton.get(), on);
}

void SettingsUI::OnShowEndTurnDialogClick() {
    const bool on = !IsShowEndTurnConfirmation();
    SettingsOptions::StoreEndTurn(on);
    Highlight(endTurnDialogButton.get(), on);
}

// ---- dialogs ----

void SettingsUI::OnWeaponsScreenButtonClick() { UIUtils::SetActive(gameObject(), false); }

void SettingsUI::OnCloseSettingsClick() { UIUtils::SetActive(gameObject(), false); }

void SettingsUI::OnQualityClick() {
    UIUtils::SetActive(gameObject(), false);
    if (!qualityDialog) return;
    // Init runs before the dialog is shown, so its list is set up by the time it becomes visible.
    qualityDialog->Init();
    ShowWithBack(qualityDialog->gameObject());
}

void SettingsUI::OnLanguagesClick() {
    UIUtils::SetActive(gameObject(), false);
    if (!languagesDialog) return;
    // As with quality, the list is prepared first and shown afterwards.
    languagesDialog->Init();
    ShowWithBack(languagesDialog->gameObject());
}

// The credits and final dialogs open without hiding this panel, unlike the quality and language
// dialogs.
void SettingsUI::OnCreditsClick() { ShowWithBack(creditsDialog.get()); }
void SettingsUI::OnFinalDialogClick() { ShowWithBack(finalDialog.get()); }

void SettingsUI::OnIntroMovieClick() {
    // Clicks are ignored while the intro is marked as playing, so a double click starts it once.
    if (_startPlayIntro || !videoPlayer) return;
    _startPlayIntro = true;
    engine::Ref<SettingsUI> self(this);
    videoPlayer->Play(
        [self] {
            // Allows the intro to be played again. The Ref is tested because the panel may be gone
            // when the player calls back.
            if (self) self->_startPlayIntro = false;
        },
        false);
}

void SettingsUI::OnIntroSkip() {
    // Only stops the player; resetting _startPlayIntro is left to the callback given to Play.
    if (videoPlayer) videoPlayer->Stop();
}

void SettingsUI::OnPrivacyClick() {
    if (!privacyDialog) return;
    // The current game language is handed to LocalTranslations before the dialog shows, because
    // the dialog may need its texts as soon as it opens.
    LocalTranslations::Instance().SetLanguage(UtilitesPlatform::GetSystemLanguageByName(korv::LocalizationStore::Language()));
    privacyDialog->Show(true);
}

void SettingsUI::GetRewardForSocial(bool facebook) {
    KorvaneCommon::UI::ProgressDialogUI::ShowProgress("label_status_connecting", true);
    // Set before the request is sent, so the choice is already in place when the reply arrives.
    _openFacebookAfterReward = facebook;
    // One flag becomes two opposite ones: true sends (true, false) and false sends (false, true),
    // so exactly one network is asked for. The callback ignores its argument and hides the
    // progress dialog whatever the result.
    ServerRequest::RedeemPromoSite(facebook, !facebook, [](auto) { KorvaneCommon::UI::ProgressDialogUI::Hide(); });
}

// ---- links ----

void SettingsUI::OnStoreClick() { OpenGameStorePage(); }

void SettingsUI::OnRatingClick() {
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::RatingPage);
    const auto* account = ServerRequest::account();
    // With no account loaded, the rating link is built with id 0.
    OpenUrl(KorvaneCommon::UI::AccountInfoUI::RatingUrl(defaultRatingURL, account ? account->id : 0));
}

void SettingsUI::OnGameURLClick() { OpenUrl(defaultGameURL); }
void SettingsUI::OnZandrelURLClick() { OpenUrl(defaultZandrelURL); }
void SettingsUI::OnSupportURLClick() { OpenUrl(defaultSupportURL); }
void SettingsUI::OnForumURLClick() { OpenUrl(defaultForumURL); }
void SettingsUI::OnMoreGamesClick() { OpenUrl(moreGamesURL); }

void SettingsUI::OnKVAppLinkClick() {
    OpenUrl(kvAppURL);
    // The link is opened first and does not depend on analytics; without an instance only the
    // report is skipped.
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnKVAppLink(korv::EnumToString(engine::ApplicationInfo::platform()));
}

void SettingsUI::OnFacebookClick() {
    // The event is reported before the link opens, since opening it may take the player out of the
    // game. The Twitter and VK handlers keep the same order.
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::Facebook);
    OpenUrl(facebookURL);
}

void SettingsUI::OnTwitterClick() {
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::Twitter);
    OpenUrl(twitterURL);
}

void SettingsUI::OnVkClick() {
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::VK);
    OpenUrl(vkURL);
}

// ---- the games service ----

void SettingsUI::OnLoginGPSClick() {
    // Nothing is signed in by the click itself: the work sits in the OK action, and the cancel
    // button has no action attached.
    MessageBox::ShowMessage(true, "popup_login_gps", std::nullopt, nullptr, "button_ok",
                            KorvaneCommon::UI::MakeAction([] { SettingsOptions::SignInAgain(1, std::nullopt); }),
                            "button_cancel", nullptr);
}

void SettingsUI::OnLogoutGPSClick() {
    MessageBox::ShowMessage(true, "popup_logout_gps", std::nullopt, nullptr, "button_ok", KorvaneCommon::UI::MakeAction([] {
                                // Runs only after the player confirms. The sign-out comes before
                                // SignInAgain, which here gets 0 as its first argument where the
                                // login handler passes 1.
                                KorvaneServer::ClientServices::GameServices().SignOut();
                                SettingsOptions::SignInAgain(0, std::nullopt);
                            }),
                            "button_cancel", nullptr);
}

void SettingsUI::OnAchievementsListClick() { KorvaneServer::ClientServices::GameServices().ShowAchievements(); }
