/*
 * Drives the settings window: it fills a SettingsDialogView from SettingsConfig and the account,
 * and turns clicks into stored options, language changes, sign-in and links. Init binds the
 * controls, creates the quality and language buttons from templates, writes the captions and opens
 * the profile panel; Show works after that. A language change goes through the shared
 * OnLanguageChanged event, which brings each listening controller back to LocalizeTexts. Listeners
 * reach the controller through a weak pointer, so they may outlive it. OnDispose undoes the set-up
 * and has to run before another Init.
 */
#include "ui/settings/SettingsDialogController.h"

#include <algorithm>

#include "battle/scene/AIHasteManager.h"
#include "battle/units/CellMap.h"
#include "core/LocalizationStore.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "core/TextFormat.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/LanguagesDB.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/ApplicationWrapper.h"
#include "shell/FullScreenVideoPlayer.h"
#include "shell/HardwareButtonController.h"
#include "shell/LobbyLogic.h"
#include "shell/LocalTranslations.h"
#include "shell/Quality.h"
#include "shell/SettingsConfig.h"
#include "shell/UtilitesPlatform.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"
#include "ui/SettingsUI.h"
#include "ui/UIUtils.h"
#include "ui/settings/AccountDeletion.h"
#include "ui/settings/LanguageGameButtonUI.h"
#include "ui/settings/PrivacyDialog.h"
#include "ui/settings/RateDialog.h"
#include "ui/settings/SettingsDialogView.h"
#include "ui/settings/SettingsOptions.h"
#include "ui/settings/SettingsTexts.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

namespace {

std::string Upper(const std::string& key) { return LocalizationUtils::LocalizeTextToUpper(key); }

// The false goes with finished text, as the callers here pass it. LocalizeTexts gives the Apple ID
// button a bare key instead, with true.
void SetButtonText(GameButtonUI* button, const std::string& text) {
    if (button) button->SetText(text, false);
}

void ShowObject(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null is passed on and ShowObject accepts it, so view fields left unset need no check by the
// caller.
engine::GameObject* ObjectOf(engine::Component* component) { return component ? component->gameObject() : nullptr; }

// The template at the resource path; null for none (a missing one is logged by the loader).
const engine::GameObject* ButtonTemplate(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<engine::GameObject>(path);
}

}  // namespace

korv::Event<const std::string&>& SettingsDialogController::OnLanguageChanged() {
    // The event is created on first use and shared by all controllers. It outlives each of them,
    // so a listener has to be removed by the one that added it.
    static korv::Event<const std::string&> event;
    return event;
}

std::string SettingsDialogController::GetCurrentLanguage() {
    return korv::Preferences::Current().GetString("selected_language", LocalizationUtils::DEFAULT_LANGUAGE);
}

// The listener holds a weak pointer to a cell with the controller's address, not the bare address.
// A click after the controller has gone finds the cell expired or empty and does nothing. Calling
// this twice for one button would run the action twice per click.
void SettingsDialogController::Bind(GameButtonUI* button, void (SettingsDialogController::*action)()) {
    if (!button || !button->Button()) return;
    std::weak_ptr<SettingsDialogController*> self = _self;
    button->Button()->onClick.AddListener([self, action] {
        if (auto alive = self.lock(); alive && *alive) ((**alive).*action)();
    });
}

// ---- set-up ----

void SettingsDialogController::Init(SettingsDialogView* settingsDialog, const SettingsConfig* settingsConfig) {
    // The view, config and account are stored once and used by the later methods; the account
    // pointer is not fetched again there.
    _settingsDialogView = settingsDialog;
    _settingsConfig = settingsConfig;
    _account = ServerRequest::account();
    // Leaving here keeps _isInited false, so Show and OnDispose do nothing. The methods called
    // below rely on this check and use the view and config without testing them.
    if (!settingsDialog || !settingsConfig) return;
    // The panels come before LocalizeTexts because it writes captions on the section and quality
    // buttons that these calls collect.
    InitSectionButtons();
    InitProfilePanel();
    InitSettingsPanel();
    InitInfoPanel();
    InitLanguagePanel();
    InitDeleteAccountPanel();
    InitDeletedAccountPanel();
    LocalizeTexts(GetCurrentLanguage());
    std::weak_ptr<SettingsDialogController*> self = _self;
    // The returned handle is kept because OnDispose needs it to take this listener off the shared
    // event.
    _languageListener = OnLanguageChanged().Add([self](const std::string& language) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->LocalizeTexts(language);
    });
    ShowSettingsPanel(SettingsPanelType::Profile);
    _isInited = true;
}

void SettingsDialogController::InitSectionButtons() {
    SettingsDialogView& view = *_settingsDialogView;
    for (const auto& close : view.CloseButtons) Bind(close.get(), &SettingsDialogController::Close);
    for (const auto& section : view.SectionButtons) {
        if (!section) continue;
        // A section of type None is hidden and left out of _sectionButtons, so it gets neither a
        // listener nor a caption.
        if (section->SettingsPanelType == SettingsPanelType::None) {
            section->gameObject()->SetActive(false);
            continue;
        }
        if (GameButtonUI* button = section->GameButton.get(); button && button->Button()) {
            std::weak_ptr<SettingsDialogController*> self = _self;
            // The type is copied into the listener, so the click does not depend on the section
            // object.
            const SettingsPanelType type = section->SettingsPanelType;
            button->Button()->onClick.AddListener([self, type] {
                if (auto alive = self.lock(); alive && *alive) (*alive)->ShowSettingsPanel(type);
            });
        }
        // A section without a button is recorded too, since its caption and visibility are still
        // managed through this table.
        _sectionButtons.Set(section->SettingsPanelType, section);
    }
    // This looks sections up in _sectionButtons, so it has to follow the loop that fills it.
    UpdateDeleteAccountSettingsButtons();
}

void SettingsDialogController::InitProfilePanel() {
    SettingsDialogView& view = *_settingsDialogView;
    if (view.UserNameText) {
        // Without an account the name is hidden rather than left with the text from the scene; the
        // id below is treated the same way.
        view.UserNameText->gameObject()->SetActive(_account != nullptr);
        if (_account) view.UserNameText->SetText(_account->name);
    }
    if (view.UserIdText) {
        view.UserIdText->gameObject()->SetActive(_account != nullptr);
        // The template takes the id as its argument: "ID {0}" with id 42 gives "ID 42".
        if (_account) view.UserIdText->SetText(korv::Format(_settingsConfig->PlayerIdTextTemplate(), _account->id));
    }
    if (view.UserAvatar) {
        const auto& avatars = _settingsConfig->Avatars();
        // The first configured avatar is used. An empty list gives an empty reference, because
        // front() must not be called on an empty list.
        view.UserAvatar->overrideSprite = avatars.empty() ? engine::Ref<engine::Sprite>() : avatars.front()._sprite;
    }
    // Outside the lobby the sign-in buttons are neither bound nor switched, and they keep the
    // state the scene gave them.
    if (!LobbyLogic::IsExists()) return;
    Bind(view.AndroidLoginButton.get(), &SettingsDialogController::OnLoginGPSClick);
    Bind(view.AndroidLogoutButton.get(), &SettingsDialogController::OnLogoutGPSClick);
    Bind(view.AppleIDLoginButton.get(), &SettingsDialogController::OnLoginWithAppleID);
    // All three sign-in buttons are hidden first, then the one that fits the present state is
    // shown: logout when signed in, login otherwise. The Apple ID button stays hidden.
    ShowObject(ObjectOf(view.AndroidLoginButton.get()), false);
    ShowObject(ObjectOf(view.AndroidLogoutButton.get()), false);
    ShowObject(ObjectOf(view.AppleIDLoginButton.get()), false);
    const bool signedIn = KorvaneServer::ConnectionLogic::isUserAuthorized;
    ShowObject(ObjectOf(signedIn ? view.AndroidLogoutButton.get() : view.AndroidLoginButton.get()), true);
    ShowObject(view.GameCenterIcon.get(), false);
    ShowObject(view.GpIcon.get(), true);
}

void SettingsDialogController::InitSettingsPanel() {
    SettingsDialogView& view = *_settingsDialogView;
    // Levels count from 0, so the number of levels is Max + 1: a Max of 3 means 4 levels. If the
    // config asks for 3 buttons, the smaller number wins and levels 0, 1 and 2 get one.
    const int levels = static_cast<int>(Quality::QualityLevel::Max) + 1;
    const int count = std::min(levels, _settingsConfig->QualityButtonsAmount());
    const auto* prefab = ButtonTemplate(_settingsConfig->QualityButtonPrefab());
    const auto current = static_cast<int>(Quality::qualityLevel());
    // The template is tested in the loop condition, so a missing one gives no buttons while the
    // toggles below are still bound.
    for (int i = 0; prefab && i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(prefab, view.QualityButtonsContent.get());
        copy->SetActive(true);
        auto* button = copy->GetComponent<GameButtonUI>();
        if (!button) {
            engine::DestroyImmediate(copy);
            continue;
        }
        button->SetHighlight(i == current);
        // A level that is not available keeps its button, but disabled.
        button->SetEnabled(Quality::IsQualityLevelAvailable(static_cast<Quality::QualityLevel>(i)), true);
        if (button->Button()) {
            std::weak_ptr<SettingsDialogController*> self = _self;
            // The level is captured by value; a reference to the loop variable would be dead by
            // the time of the click.
            button->Button()->onClick.AddListener([self, i] {
                if (auto alive = self.lock(); alive && *alive) (*alive)->ChangeQuality(i);
            });
        }
        // ChangeQuality and LocalizeTexts take a button's position in this list as its quality
        // level, so buttons have to be added in level order.
        _qualityButtons.push_back(button);
    }
    // Does for toggles what Bind does for buttons, with a handler that receives the new state.
    const auto bindToggle = [this](engine::Toggle* toggle, void (SettingsDialogController::*handler)(bool)) {
        if (!toggle) return;
        std::weak_ptr<SettingsDialogController*> self = _self;
        toggle->onValueChanged.AddListener([self, handler](bool on) {
            if (auto alive = self.lock(); alive && *alive) ((**alive).*handler)(on);
        });
    };
    bindToggle(view.SoundToggle.get(), &SettingsDialogController::ToggleSound);
    bindToggle(view.MusicToggle.get(), &SettingsDialogController::ToggleMusic);
    bindToggle(view.GridToggle.get(), &SettingsDialogController::ToggleGrid);
    bindToggle(view.InitiativeBarToggle.get(), &SettingsDialogController::ToggleInitiativeBar);
    bindToggle(view.HasteAiToggle.get(), &SettingsDialogController::ToggleHasteAi);
    bindToggle(view.TeamPanelsToggle.get(), &SettingsDialogController::ToggleTeamPanels);
    bindToggle(view.EndTurnToggle.get(), &SettingsDialogController::ToggleEndTurn);
    bindToggle(view.HealthBarEffectsToggle.get(), &SettingsDialogController::ToggleHealthBarEffects);
    UpdateSettingsSettingsToggles();
}

// Brings the toggles in line with the stored options. Sound and music are stored as mute flags and
// shown as "on" switches, so both are inverted here: a muted sound gives a toggle that is off.
void SettingsDialogController::UpdateSettingsSettingsToggles() {
    SettingsDialogView& view = *_settingsDialogView;
    using Options = KorvaneCommon::UI::SettingsUI;
    const auto set = [](engine::Toggle* toggle, bool on) {
        if (toggle) toggle->SetIsOn(on);
    };
    set(view.SoundToggle.get(), !Options::IsSoundMuted());
    set(view.MusicToggle.get(), !Options::IsMusicMuted());
    set(view.GridToggle.get(), Options::IsVisibleGrid());
    set(view.InitiativeBarToggle.get(), Options::InitiativeBarIsVisible());
    set(view.HasteAiToggle.get(), Options::IsHasteAI());
    set(view.TeamPanelsToggle.get(), Options::TeamPanelsAreVisible());
    set(view.EndTurnToggle.get(), Options::IsShowEndTurnConfirmation());
    set(view.HealthBarEffectsToggle.get(), Options::EffectsBarVisible());
}

// A button added here also needs a place in the list in OnDispose, which clears the listeners of
// these six.
void SettingsDialogController::InitInfoPanel() {
    SettingsDialogView& view = *_settingsDialogView;
    Bind(view.RateButton.get(), &SettingsDialogController::ToggleRateDialog);
    Bind(view.PrivacyButton.get(), &SettingsDialogController::TogglePrivacyDialog);
    Bind(view.DiscordButton.get(), &SettingsDialogController::OpenDiscord);
    Bind(view.SupportButton.get(), &SettingsDialogController::OpenContactsPage);
    Bind(view.IntroButton.get(), &SettingsDialogController::ShowIntroMovie);
    Bind(view.WikiButton.get(), &SettingsDialogController::OpenWikiPage);
}

void SettingsDialogController::InitLanguagePanel() {
    const auto* prefab = ButtonTemplate(_settingsConfig->LanguageButtonPrefab());
    // Without a template the panel stays empty, and the rest of the set-up goes on.
    if (!prefab) return;
    const std::string& current = korv::LocalizationStore::Language();
    for (const auto* language : KorvaneServer::GameData::LanguagesDB::Iterator()) {
        engine::GameObject* copy = engine::Instantiate(prefab, _settingsDialogView->LanguageButtonsContent.get());
        copy->SetActive(true);
        auto* button = copy->GetComponent<LanguageGameButtonUI>();
        if (!button) {
            // A template without the expected component cannot serve as a language button, so its
            // copy is removed at once and not listed.
            engine::DestroyImmediate(copy);
            continue;
        }
        button->SetText(language->localizedName, false);
        // The object's name carries the language's internal name, and ChangeLanguage reads it back
        // from there. Renaming the object would switch to the wrong language; the visible caption
        // is a separate text.
        copy->SetName(language->name);
        if (button->Button()) {
            std::weak_ptr<SettingsDialogController*> self = _self;
            // The button is held by a Ref of its own, because it can be destroyed separately from
            // the controller.
            engine::Ref<LanguageGameButtonUI> handle(button);
            button->Button()->onClick.AddListener([self, handle] {
                if (auto alive = self.lock(); alive && *alive && handle) (*alive)->ChangeLanguage(handle.get());
            });
        }
        button->SetHighlight(language->name == current);
        _languageButtons.push_back(button);
    }
}

// ---- panels ----

void SettingsDialogController::Show() {
    // Before a complete Init, or after the view is gone, there is nothing to open.
    if (!_isInited || !_settingsDialogView) return;
    engine::GameObject* object = _settingsDialogView->gameObject();
    UIUtils::SetActive(object, true);
    if (auto* router = HardwareButtonController::Instance()) router->Subscribe(object);
}

void SettingsDialogController::Close() {
    if (!_settingsDialogView) return;
    engine::GameObject* object = _settingsDialogView->gameObject();
    UIUtils::SetActive(object, false);
    // Undoes the subscription made in Show, so the router no longer holds a hidden window.
    if (auto* router = HardwareButtonController::Instance()) router->Unsubscribe(object);
}

// Highlights the section's button and shows its panel, hiding the rest. A type that no panel has
// leaves all panels hidden.
void SettingsDialogController::ShowSettingsPanel(SettingsPanelType settingsPanelType) {
    if (!_settingsDialogView) return;
    // The text with the days left is rewritten on each switch, so the panel opens with the
    // account's present number.
    UpdateDeletedAccountPanelDescription();
    for (const auto& section : _settingsDialogView->SectionButtons) {
        if (section && section->GameButton) section->GameButton->SetHighlight(section->SettingsPanelType == settingsPanelType);
    }
    for (const auto& panel : _settingsDialogView->SectionPanels) {
        if (panel) panel->gameObject()->SetActive(panel->PanelView == settingsPanelType);
    }
}

void SettingsDialogController::UpdateDeleteAccountSettingsButtons() {
    // The section for deleting an account is hidden in every case, whatever the account's state.
    if (const auto* entry = _sectionButtons.Find(SettingsPanelType::DeleteAccount); entry && *entry) {
        (*entry)->gameObject()->SetActive(false);
    }
    const auto* entry = _sectionButtons.Find(SettingsPanelType::DeletedAccount);
    if (!entry || !*entry) return;
    // A negative number means that no deletion is pending. 0 still counts as pending, so the
    // section shows on the last day as well.
    const bool pending = _account && _account->daysLeftForDelete >= 0;
    (*entry)->gameObject()->SetActive(pending);
    if (pending) LocalizeDaysLeftToRemoveText();
}

void SettingsDialogController::LocalizeDaysLeftToRemoveText() {
    const auto* entry = _sectionButtons.Find(SettingsPanelType::DeletedAccount);
    // The conditions are tested again here because LocalizeTexts calls this directly, without the
    // check made in UpdateDeleteAccountSettingsButtons.
    if (!entry || !*entry || !(*entry)->AdditionalText || !_account || _account->daysLeftForDelete < 0) return;
    (*entry)->AdditionalText->SetText(LocalizationUtils::LocalizeTextToUpper(
        _settingsConfig->DaysLeftToRemoveAccountTemplateKey(),
        std::span<const korv::FormatArg>(std::initializer_list<korv::FormatArg>{_account->daysLeftForDelete})));
}

void SettingsDialogController::UpdateDeletedAccountPanelDescription() {
    // When no deletion is pending an empty text is set, which removes a description written
    // earlier.
    SettingsTexts::Set(_settingsDialogView->DaysLeftToRemoveAccountDescription.get(),
                       _account && _account->daysLeftForDelete >= 0
                           ? LocalizationUtils::LocalizeText(_settingsConfig->DaysLeftToRemoveAccountDescriptionTemplateKey(),
                                                             {_account->daysLeftForDelete})
                           : std::string());
}

// The language passed in is not used: the lookups work with the language set at that moment. It
// therefore has to be switched before this is called, as ChangeLanguage does before raising the
// event.
void SettingsDialogController::LocalizeTexts(const std::string&) {
    if (!_settingsDialogView) return;
    SettingsDialogView& view = *_settingsDialogView;
    const SettingsConfig& config = *_settingsConfig;
    LocalizeDaysLeftToRemoveText();
    // Captions are found by section type, so a section's place in the view does not matter.
    for (const auto& [type, section] : _sectionButtons) {
        if (section) SettingsTexts::Set(section->LabelText.get(), Upper(config.GetButtonTextKey(type)));
    }
    SettingsTexts::Set(view.SignInLable.get(), Upper(config.SignInLableTextKey()));
    // Labels and buttons are put in capitals through Upper, while longer descriptions such as this
    // one keep their normal case.
    SettingsTexts::Set(view.SignInDescriptionText.get(), LocalizationUtils::LocalizeText(config.SignInDescriptionTextKey()));
    SetButtonText(view.AndroidLoginButton.get(), Upper(config.AndroidLoginButtonTextKey()));
    SetButtonText(view.AndroidLogoutButton.get(), Upper(config.AndroidLogoutButtonTextKey()));
    // This button is given the key itself with true, so the text is not looked up or put in
    // capitals here.
    if (view.AppleIDLoginButton) view.AppleIDLoginButton->SetText(config.AppleIdLoginButtonTextKey(), true);
    SettingsTexts::Set(view.GraphicsQualityLabel.get(), Upper(config.GraphicsQualityLableTextKey()));
    // The position in the list is the quality level, which selects the caption's key.
    for (size_t i = 0; i < _qualityButtons.size(); ++i) {
        SetButtonText(_qualityButtons[i].get(),
                      Upper(config.GetQualityButtonTextKey(static_cast<Quality::QualityLevel>(static_cast<int>(i)))));
    }
    SettingsTexts::Set(view.SoundToggleLable.get(), Upper(config.SoundToggleTextKey()));
    SettingsTexts::Set(view.MusicToggleLable.get(), Upper(config.MusicToggleTextKey()));
    SettingsTexts::Set(view.GridToggleLable.get(), Upper(config.GridToggleTextKey()));
    SettingsTexts::Set(view.InitiativeBarToggleLable.get(), Upper(config.InitiativeBarToggleTextKey()));
    SettingsTexts::Set(view.HasteAiToggleLable.get(), Upper(config.HasteAiToggleTextKey()));
    SettingsTexts::Set(view.TeamPanelsToggleLable.get(), Upper(config.TeamPanelsToggleTextKey()));
    SettingsTexts::Set(view.EndTurnToggleLable.get(), Upper(config.EndTurnToggleTextKey()));
    SettingsTexts::Set(view.HealthBarEffectsToggleLable.get(), Upper(config.HealthBarEffectsToggleTextKey()));
    SettingsTexts::Set(view.RateLable.get(), Upper(config.RateLableTextKey()));
    SettingsTexts::Set(view.RateDescription.get(), LocalizationUtils::LocalizeText(config.RateDescriptionText()));
    SetButtonText(view.RateButton.get(), Upper(config.RateButtonTextKey()));
    SetButtonText(view.PrivacyButton.get(), Upper(config.PrivacyButtonTextKey()));
    SetButtonText(view.SupportButton.get(), Upper(config.SupportButtonTextKey()));
    SetButtonText(view.IntroButton.get(), Upper(config.IntroButtonTextKey()));
    SetButtonText(view.WikiButton.get(), Upper(config.WikiButtonTextKey()));
    // The span points to a temporary list that lives until the end of this full expression. The
    // lookup has to stay in the same statement; a span stored in a variable first would dangle.
    SettingsTexts::Set(view.GameVersionText.get(),
                       LocalizationUtils::LocalizeTextToUpper(
                           config.GameVersionTextKey(),
                           std::span<const korv::FormatArg>(std::initializer_list<korv::FormatArg>{engine::ApplicationInfo::version()})));
    LocalizeDeleteAccountTexts();
    SetButtonText(view.CancelAccountRemovalButton.get(), Upper("button_cancel"));
}

// ---- options ----

void SettingsDialogController::ToggleSound(bool on) { SettingsOptions::StoreMute(false, !on); }
// The first argument of StoreMute selects music with true and sound with false. The second is the
// mute flag, the opposite of the toggle: switching music on stores false.
void SettingsDialogController::ToggleMusic(bool on) { SettingsOptions::StoreMute(true, !on); }
void SettingsDialogController::ToggleGrid(bool on) { SettingsOptions::StoreGrid(on); }
void SettingsDialogController::ToggleInitiativeBar(bool on) { SettingsOptions::StoreInitiativeBar(on); }
void SettingsDialogController::ToggleHasteAi(bool on) { SettingsOptions::StoreHasteAi(on); }
void SettingsDialogController::ToggleTeamPanels(bool on) { SettingsOptions::StoreTeamPanels(on); }
void SettingsDialogController::ToggleEndTurn(bool on) { SettingsOptions::StoreEndTurn(on); }
void SettingsDialogController::ToggleHealthBarEffects(bool on) { SettingsOptions::StoreEffectsBar(on); }

void SettingsDialogController::ChangeQuality(int quality) {
    for (size_t i = 0; i < _qualityButtons.size(); ++i) {
        // Comparing positions with the chosen level lights one button and puts out the others, so
        // the old choice need not be remembered.
        if (_qualityButtons[i]) _qualityButtons[i]->SetHighlight(static_cast<int>(i) == quality);
    }
    Quality::SetQualityLevel(static_cast<Quality::QualityLevel>(quality));
    Quality::SavePreferences();
    // Unloading comes after the switch, when assets that just the former level used may no longer
    // be referenced.
    engine::Resources::UnloadUnusedAssets();
}

void SettingsDialogController::ChangeLanguage(LanguageGameButtonUI* languageButton) {
    for (const auto& button : _languageButtons) {
        if (button) button->SetHighlight(false);
    }
    // With no button given, the highlights are cleared and the language stays as it is.
    if (!languageButton) return;
    languageButton->SetHighlight(true);
    const std::string name = languageButton->gameObject()->name();
    // The language is switched before the event is raised, because listeners such as LocalizeTexts
    // read the current language and not the argument.
    GameDataManager::SetCurrentLanguage(name);
    if (OnLanguageChanged().Count() > 0) OnLanguageChanged().Invoke(name);
}

// ---- profile ----

void SettingsDialogController::OnLoginGPSClick() {
    // The action captures nothing and LoginConfirm is static, so confirming works even if the
    // controller has gone while the message was open. Cancelling runs an empty action.
    MessageBox::ShowMessage("popup_login_gps", "", nullptr, "button_ok", MakeAction([] { LoginConfirm(true, false); }),
                            "button_cancel", MakeAction([] {}));
}

void SettingsDialogController::OnLogoutGPSClick() {
    MessageBox::ShowMessage("popup_logout_gps", "", nullptr, "button_ok", MakeAction([] { Logout(); }), "button_cancel",
                            MakeAction([] {}));
}

// SignInAgain gets 2 from here, and 1 or 0 from LoginConfirm for signing in or out. The empty
// optional leaves open whether the sign-in is silent.
void SettingsDialogController::OnLoginWithAppleID() { SettingsOptions::SignInAgain(2, std::nullopt); }

void SettingsDialogController::Logout() {
    // The game service is signed out first; LoginConfirm then signs in again silently with 0, the
    // value for no login.
    KorvaneServer::ClientServices::GameServices().SignOut();
    LoginConfirm(false, true);
}

void SettingsDialogController::LoginConfirm(bool shouldLogin, bool loginIsSilent) {
    SettingsOptions::SignInAgain(shouldLogin ? 1 : 0, loginIsSilent);
}

// ---- information ----

void SettingsDialogController::ToggleRateDialog() {
    // The game's own dialog needs the setting at 1 and an account that has not rated yet. An
    // appRate of 5, or no account at all, leads to the store page.
    if (GameParameters::useCustomRateDialog != 1 || !_account || _account->appRate != 0) {
        KorvaneCommon::UI::SettingsUI::OpenGameStorePage();
        return;
    }
    // The two -1 values match the initial values of RateDialog's mission and product ids, as
    // neither is involved here.
    if (_settingsDialogView->RateDialog) _settingsDialogView->RateDialog->Toggle(true, "Settings", -1, -1);
}

void SettingsDialogController::TogglePrivacyDialog() {
    if (!_settingsDialogView->PrivacyDialog) return;
    // LocalTranslations keeps a language of its own, so it is first set to the game's language.
    // Show then needs true, or a dialog filled earlier would keep its old texts.
    LocalTranslations::Instance().SetLanguage(UtilitesPlatform::GetSystemLanguageByName(korv::LocalizationStore::Language()));
    _settingsDialogView->PrivacyDialog->Show(true);
}

void SettingsDialogController::OpenDiscord() {
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::Discord);
    KorvaneServer::ClientServices::UrlOpener().OpenURL(_settingsConfig->DiscordLink());
}

void SettingsDialogController::OpenContactsPage() { KorvaneServer::ClientServices::UrlOpener().OpenURL(_settingsConfig->SupportUrl()); }

void SettingsDialogController::OpenWikiPage() { KorvaneServer::ClientServices::UrlOpener().OpenURL(_settingsConfig->WikiUrl()); }

void SettingsDialogController::ShowIntroMovie() {
    // The flag blocks a second start until the player's callback clears it. It is set after the
    // test for a player, since without one no callback would come to clear it.
    if (_startPlayIntro || !_settingsDialogView->VideoPlayer) return;
    _startPlayIntro = true;
    std::weak_ptr<SettingsDialogController*> self = _self;
    _settingsDialogView->VideoPlayer->Play(
        [self] {
            if (auto alive = self.lock(); alive && *alive) (*alive)->_startPlayIntro = false;
        },
        false);
}

// ---- dispose ----

void SettingsDialogController::OnDispose() {
    // The flag is cleared at the end, so a second call changes nothing.
    if (!_isInited) return;
    // All listeners of the button are removed, including any that other code added to it.
    const auto clearButton = [](GameButtonUI* button) {
        if (button && button->Button()) button->Button()->onClick.RemoveAllListeners();
    };
    // The view is gone when its scene ended first: only the controller's own state is left to clear.
    SettingsDialogView* view = _settingsDialogView.get();
    if (view) {
        clearButton(view->CancelAccountRemovalButton.get());
        clearButton(view->SendDeleteConfirmationCodeButton.get());
        clearButton(view->ConfirmDeleteAccountButton.get());
        if (view->EmailInputField) view->EmailInputField->onValueChanged.RemoveAllListeners();
        if (view->ConfirmationCodeInputField) view->ConfirmationCodeInputField->onValueChanged.RemoveAllListeners();
    }
    for (auto it = _languageButtons.rbegin(); it != _languageButtons.rend(); ++it) {
        if (!*it) continue;
        clearButton(it->get());
        // These buttons were created in InitLanguagePanel, so they are destroyed here and not just
        // unbound. Entries whose object has already gone are skipped above.
        engine::Destroy((*it)->gameObject());
    }
    _languageButtons.clear();
    if (view) {
        for (GameButtonUI* button : {view->RateButton.get(), view->PrivacyButton.get(), view->DiscordButton.get(),
                                     view->SupportButton.get(), view->IntroButton.get(), view->WikiButton.get()}) {
            clearButton(button);
        }
    }
    for (const auto& button : _qualityButtons) {
        if (!button) continue;
        clearButton(button.get());
        // Quality buttons are copies made in InitSettingsPanel and are destroyed too. Section and
        // close buttons belong to the view and lose just their listeners.
        engine::Destroy(button->gameObject());
    }
    _qualityButtons.clear();
    if (view) {
        for (engine::Toggle* toggle : {view->SoundToggle.get(), view->MusicToggle.get(), view->GridToggle.get(),
                                       view->InitiativeBarToggle.get(), view->HasteAiToggle.get(), view->TeamPanelsToggle.get(),
                                       view->EndTurnToggle.get(), view->HealthBarEffectsToggle.get()}) {
            if (toggle) toggle->onValueChanged.RemoveAllListeners();
        }
        clearButton(view->AndroidLoginButton.get());
        clearButton(view->AndroidLogoutButton.get());
        clearButton(view->AppleIDLoginButton.get());
    }
    for (const auto& [type, section] : _sectionButtons) {
        if (section) clearButton(section->GameButton.get());
    }
    // Emptied after the loop above, which still needs the entries to reach the section buttons.
    _sectionButtons.Clear();
    if (view) {
        for (const auto& close : view->CloseButtons) clearButton(close.get());
    }
    // The event outlives the controller, so without this each disposed controller would leave a
    // dead listener in it.
    OnLanguageChanged().Remove(_languageListener);
    _isInited = false;
}

}  // namespace KorvaneCommon::UI
