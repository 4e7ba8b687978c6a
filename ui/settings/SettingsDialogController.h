#pragma once
// The lobby's settings window: one tabbed dialog (profile, options,
// information and links, language, account deletion, pending deletion)
// driven by this plain object over the widgets of its scene view, with texts,
// links and limits from the configuration asset. It also owns the class-wide
// notice of a language picked by the player.

#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shell/LobbyControllers.h"
#include "shell/SettingsPanelType.h"

class SettingsConfig;

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneCommon::UI {

class GameButtonUI;
class LanguageGameButtonUI;
class SettingsButtonView;
class SettingsDialogView;

class SettingsDialogController : public ISettingsDialogController {
public:
    static constexpr const char* EMAIL_PREF = "email_for_delete_account";

    SettingsDialogController() = default;
    ~SettingsDialogController() override = default;
    SettingsDialogController(const SettingsDialogController&) = delete;
    SettingsDialogController& operator=(const SettingsDialogController&) = delete;

    // Raised with the language's name when the player picks a language.
    static korv::Event<const std::string&>& OnLanguageChanged();
    // The stored choice, else the default language.
    static std::string GetCurrentLanguage();

    void Init(SettingsDialogView* settingsDialog, const SettingsConfig* settingsConfig);
    bool IsInited() const { return _isInited; }
    void Show();
    void Close();
    void Dispose() { OnDispose(); }
    void OnDispose() override;
    void LocalizeTexts(const std::string& languageName);
    void ShowSettingsPanel(SettingsPanelType settingsPanelType);

    // ---- options ----
    void ToggleSound(bool on);
    void ToggleMusic(bool on);
    void ToggleGrid(bool on);
    void ToggleInitiativeBar(bool on);
    void ToggleHasteAi(bool on);
    void ToggleTeamPanels(bool on);
    void ToggleEndTurn(bool on);
    void ToggleHealthBarEffects(bool on);
    void ChangeQuality(int quality);
    void ChangeLanguage(LanguageGameButtonUI* languageButton);

    // ---- profile ----
    void OnLoginGPSClick();
    void OnLogoutGPSClick();
    void OnLoginWithAppleID();
    static void LoginConfirm(bool shouldLogin, bool loginIsSilent);
    static void Logout();

    // ---- information ----
    void ToggleRateDialog();
    void TogglePrivacyDialog();
    void OpenDiscord();
    void OpenContactsPage();
    void ShowIntroMovie();
    void OpenWikiPage();

    // ---- account deletion ----
    void CheckEmailInputField(const std::string& email);
    void CheckConfirmationCodeInputField(const std::string& code);
    void SendDeleteAccountConfirmationCode();
    std::string GetOrGenerateDeleteConfirmationCode();
    korv::engine::Routine BlockSendCodeButton();
    bool SendCodeLetter(const std::string& code);
    std::string GetCurrentConfirmationCode() const;
    void CheckConfirmationCode();
    void CancelAccountRemoval();

    const std::vector<korv::engine::Ref<LanguageGameButtonUI>>& LanguageButtons() const { return _languageButtons; }
    const std::vector<korv::engine::Ref<GameButtonUI>>& QualityButtons() const { return _qualityButtons; }

private:
    void InitSectionButtons();
    void InitProfilePanel();
    void InitSettingsPanel();
    void InitInfoPanel();
    void InitLanguagePanel();
    void InitDeleteAccountPanel();
    void InitDeletedAccountPanel();
    void UpdateSettingsSettingsToggles();
    void UpdateDeleteAccountSettingsButtons();
    void LocalizeDaysLeftToRemoveText();
    void UpdateDeletedAccountPanelDescription();
    void LocalizeDeleteAccountTexts();
    // The button's click calls the action while this controller lives.
    void Bind(GameButtonUI* button, void (SettingsDialogController::*action)());
    std::string EmailText() const;
    std::string CodeText() const;

    korv::engine::Ref<SettingsDialogView> _settingsDialogView;
    const SettingsConfig* _settingsConfig = nullptr;
    KorvaneServer::GameData::AccountData* _account = nullptr;
    // One entry per panel type: a later button of a type replaces the earlier one.
    korv::Dictionary<SettingsPanelType, korv::engine::Ref<SettingsButtonView>> _sectionButtons;
    std::vector<korv::engine::Ref<LanguageGameButtonUI>> _languageButtons;
    std::vector<korv::engine::Ref<GameButtonUI>> _qualityButtons;
    bool _isInited = false;
    bool _startPlayIntro = false;
    korv::ListenerId _languageListener{};
    // Cleared on dispose, so that late clicks find the controller gone.
    std::shared_ptr<SettingsDialogController*> _self = std::make_shared<SettingsDialogController*>(this);
};

}  // namespace KorvaneCommon::UI
