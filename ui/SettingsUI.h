#pragma once
// The player's options, one integer per option in the device's preferences
// (1 = on; any other value is off; a missing key gives the option's default),
// read through the class-wide readers of the two settings panels, which behave
// the same. Every writer saves the preferences at once.

#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace korv::engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace korv::engine

class FullScreenVideoPlayer;

namespace KorvaneCommon::UI {

class ButtonWithExtraHighlight;
class DeleteAccountPanel;
class GameButtonUI;
class LanguageGameButtonUI;
class LanguagesUI;
class PrivacyDialog;
class QualityUI;
class RateDialog;

// Also the settings panel of the canvas UI: the option buttons (highlighted
// while the option is on), the links and dialogs it opens, the cancellation
// of a pending account deletion, and the weapons-screen button that a tapping
// sequence of the sound and music buttons shows.
class SettingsUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static constexpr int SECRET_CLICKS = 10;
    static void RegisterType();

    Ref<ButtonWithExtraHighlight> _soundButton, _musicButton, _gridButton, _endTurnDialogButton, _hasteAIButton,
        _teamPanelsVisibilityButton, _initiativeBarVisibilityButton, _effectsBarVisibilityButton;
    Ref<korv::engine::Button> _storeButton;
    Ref<LanguageGameButtonUI> _languageButton;
    Ref<GameButtonUI> _removeAccountButton, _cancelAccountRemoveButton;
    Ref<korv::engine::GameObject> _weaponsScreenButton;
    Ref<korv::engine::GameObject> _creditsDialog, _finalDialog, _socialDialog;
    Ref<LanguagesUI> _languagesDialog;
    Ref<QualityUI> _qualityDialog;
    Ref<PrivacyDialog> _privacyDialog;
    Ref<RateDialog> _rateDialog;
    Ref<korv::engine::GameObject> _pvpRatingDialog;
    Ref<DeleteAccountPanel> _deleteAccountPanel;
    Ref<FullScreenVideoPlayer> _videoPlayer;
    Ref<korv::engine::RectTransform> _settingsPanelRect;
    Ref<korv::engine::GameObject> _settingsContent;
    // Addresses (settings): the game's site with "#/rating/", the game's site,
    // the maker's site, its contacts page and its forum.
    std::string defaultRatingURL, defaultGameURL, defaultZandrelURL, defaultSupportURL, defaultForumURL;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void SetMute(bool isMusic, bool isMute);
    void UpdateRemoveAccountButtons();
    void ToggleDeleteAccountPanelActivation(bool deleteAccountPanelIsActive);
    void ToggleGridButtonVisibility(bool visible);
    void CancelAccountRemoval();
    void OnSoundClick();
    void OnMusicClick();
    void OnSecretClick(bool activate);
    void OnGridClick();
    void OnQualityClick();
    void OnHasteAIButtonClick();
    void OnShowEndTurnDialogClick();
    void OnTeamsPanelVisibilityButtonClick();
    void OnInitiativeBarVisibilityButtonClick();
    void OnEffectsBarVisibilityButtonClick();
    void OnWeaponsScreenButtonClick();
    void OnCloseSettingsClick();
    void OnCreditsClick();
    void OnIntroMovieClick();
    void OnPrivacyClick();
    void OnFinalDialogClick();
    void OnIntroSkip();
    void OnLanguagesClick();
    void GetRewardForSocial(bool facebook);
    void OnRatingClick();
    void OnGameURLClick();
    void OnZandrelURLClick();
    void OnSupportURLClick();
    void OnStoreClick();
    void OnSocialClick();
    void OnDeleteAccountClick();

    static inline const std::string MUTE_SOUND = "mute_sound";
    static inline const std::string MUTE_MUSIC = "mute_music";
    static inline const std::string VISIBLE_GRID = "visible_grid";
    static inline const std::string IS_HD = "is_hd";
    static inline const std::string HASTE_AI = "haste_ai";
    static inline const std::string END_TURN_CONFIRM = "end_turn_confirm";
    static inline const std::string INITIATIVE_BAR_VISIBILITY = "initiative_bar_visibility";
    static inline const std::string TEAM_SIDE_PANELS_VISIBILITY = "battle_team_side_panels_visibility";
    static inline const std::string EFFECTS_BAR_VISIBILITY = "effects_bar_visibility";

    static bool IsSoundMuted();
    // Without a stored music option, the sound option is copied to it (and saved) first.
    static bool IsMusicMuted();
    static bool IsVisibleGrid();
    static bool IsHDEnabled();
    static bool IsHasteAI();
    static bool IsShowEndTurnConfirmation();
    static bool InitiativeBarIsVisible();
    static bool TeamPanelsAreVisible();
    static bool EffectsBarVisible();
    // Stores whether the end-turn question is asked (not asked when isNotShow).
    static void OnDontShowEndTurnDialogClick(bool isNotShow);
    // Opens the game's store page in the browser.
    static void OpenGameStorePage();

private:
    // After a sound (or music) tap: the next step of the tapping sequence.
    void CountSecretTap(bool music);
    void ShowWeaponsButtonAfterEnoughTaps();

    bool _startPlayIntro = false;
    bool _openFacebookAfterReward = false;
    bool _musicClicked = false;
    int _secretClickCounter = 0;
    KorvaneServer::GameData::AccountData* _account = nullptr;
    korv::ListenerId _removalListener{};
};

}  // namespace KorvaneCommon::UI

class GameButtonUI;
class LanguagesUI;
class PrivacyDialog;
class QualityUI;
namespace korv::engine {
class UILabel;
class UISprite;
}  // namespace korv::engine

// The settings panel of the older toolkit: the same options, links and
// weapons-screen tapping sequence as the canvas panel, without the battle
// panels' options and the account deletion, with a profile block, the games
// service's sign-in and links to social pages. The older toolkit calls its
// handlers by name. Its class-wide option readers are the canvas panel's.
class SettingsUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<::GameButtonUI> soundButton, musicButton, gridButton, endTurnDialogButton, hasteAIButton, languageButton;
    Ref<korv::engine::GameObject> weaponsScreenButton;
    Ref<korv::engine::GameObject> creditsDialog, finalDialog, socialDialog;
    Ref<::LanguagesUI> languagesDialog;
    Ref<::QualityUI> qualityDialog;
    Ref<::PrivacyDialog> privacyDialog;
    Ref<FullScreenVideoPlayer> videoPlayer;
    // The profile block: the account's name, id and PvP rating, and its emblem.
    Ref<korv::engine::UILabel> nameLabel, idLabel, pvpRatingLabel;
    Ref<korv::engine::UISprite> emblem;
    // Shown in the lobby only: login while not signed in to the games service, else logout and achievements.
    Ref<korv::engine::GameObject> loginButton, logoutButton, achievementsButton;
    // Addresses (settings): the game's site with "#/rating/", the game's site,
    // the maker's site, its contacts page and its forum; the licensor's
    // licensing page and its news app's store page; the game's social pages.
    std::string defaultRatingURL, defaultGameURL, defaultZandrelURL, defaultSupportURL, defaultForumURL;
    std::string moreGamesURL, kvAppURL, facebookURL, twitterURL, vkURL;
    static constexpr int EMBLEM_DEPTH = -10;

    void Start() override;
    void OnEnable() override;

    void SetMute(bool isMusic, bool isMute);
    void OnSoundClick();
    void OnMusicClick();
    void OnSecretClick(bool activate);
    void OnGridClick();
    void OnQualityClick();
    void OnHasteAIButtonClick();
    void OnShowEndTurnDialogClick();
    void OnWeaponsScreenButtonClick();
    void OnCloseSettingsClick();
    void OnCreditsClick();
    void OnIntroMovieClick();
    void OnPrivacyClick();
    void OnFinalDialogClick();
    void OnIntroSkip();
    void OnLanguagesClick();
    void GetRewardForSocial(bool facebook);
    void OnStoreClick();
    void OnRatingClick();
    void OnGameURLClick();
    void OnZandrelURLClick();
    void OnSupportURLClick();
    void OnForumURLClick();
    void OnMoreGamesClick();
    void OnKVAppLinkClick();
    void OnFacebookClick();
    void OnTwitterClick();
    void OnVkClick();
    void OnLoginGPSClick();
    void OnLogoutGPSClick();
    void OnAchievementsListClick();

    // The address of the game's page in the store (a build setting).
    static inline std::string gameStorePageUrl;

    static bool IsSoundMuted() { return KorvaneCommon::UI::SettingsUI::IsSoundMuted(); }
    static bool IsMusicMuted() { return KorvaneCommon::UI::SettingsUI::IsMusicMuted(); }
    static bool IsVisibleGrid() { return KorvaneCommon::UI::SettingsUI::IsVisibleGrid(); }
    static bool IsHDEnabled() { return KorvaneCommon::UI::SettingsUI::IsHDEnabled(); }
    static bool IsHasteAI() { return KorvaneCommon::UI::SettingsUI::IsHasteAI(); }
    static bool IsShowEndTurnConfirmation() { return KorvaneCommon::UI::SettingsUI::IsShowEndTurnConfirmation(); }
    static void OnDontShowEndTurnDialogClick(bool isNotShow) {
        KorvaneCommon::UI::SettingsUI::OnDontShowEndTurnDialogClick(isNotShow);
    }
    // The lobby, connection and battle scenes call this when they start; the
    // mute state has no stored form of its own, so there is nothing to load.
    static void LoadMuteState() {}
    // Opens the game's store page in the browser; without an address set,
    // logs a warning and opens nothing.
    static void OpenGameStorePage();

private:
    void CountSecretTap(bool music);
    void ShowWeaponsButtonAfterEnoughTaps();

    bool _startPlayIntro = false;
    bool _openFacebookAfterReward = false;
    bool _musicClicked = false;
    int _secretClickCounter = 0;
};
