/*
 * Holds the settings dialog's values as plain data, read through getters that return what is
 * stored without checking, translating or filling in templates. Labels for panel tabs and quality
 * buttons are instead searched for in two lists of entries, by panel type or quality level. The
 * FieldCodec specializations below the class give those entries their JSON form, and RegisterType
 * connects the stored names with the private members.
 */
#pragma once
// The settings dialog's configuration asset: its text keys, links, templates,
// limits and the labels of the panel tabs and quality buttons.

#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "shell/Quality.h"
#include "shell/SettingsPanelType.h"

// The string and list getters return references into the asset, so these are valid only while the
// asset lives and show later changes to it. The two label lookups return copies, which stay as
// they were.
class SettingsConfig : public korv::engine::ConfigAsset {
public:
    // Pairs a key with the sprite it stands for.
    struct AvatarSprite {
        std::string _key;
        korv::engine::Ref<korv::engine::Sprite> _sprite;
    };
    // One panel tab and its label key. An entry loaded without a panel type stays None, so it
    // answers only a lookup for None. The struct is public because the codec outside the class
    // names it.
    struct SettingsPanelConfig {
        SettingsPanelType _panelType = SettingsPanelType::None;
        std::string _buttonLabelKey;
    };
    // One quality level and its label key. The default level is a real one: an entry loaded
    // without a level counts as Low, and if it comes first in the list it supplies the label for
    // Low.
    struct QualityButtonTextKey {
        Quality::QualityLevel _qualityLevel = Quality::QualityLevel::Low;
        std::string _textKey;
    };

    // Names the private members to the engine, which is why it has to be a member of the class.
    static void RegisterType();

    // The label key of the panel's tab button; empty when the panel has no entry.
    std::string GetButtonTextKey(SettingsPanelType panelType) const;
    // The label key of the level's quality button; empty when the level has no entry.
    std::string GetQualityButtonTextKey(Quality::QualityLevel qualityLevel) const;
    // The button templates, as resource paths ("UI/LanguageButton"); empty for none.
    const std::string& LanguageButtonPrefab() const { return _languageButtonPrefab; }
    // Returned as stored with no range check, so an asset that leaves it out yields 0.
    int MaxDeleteAccountRandomCodeNumber() const { return _maxDeleteAccountRandomCodeNumber; }
    // Also unchecked: 0 or a negative number reaches the caller as it is.
    float BlockingAccountDeleteSendCodeButtonTime() const { return _blockingAccountDeleteSendCodeButtonTime; }
    // The raw template; putting the player's id into it is left to the caller.
    const std::string& PlayerIdTextTemplate() const { return _playerIdTextTemplate; }
    // A number of its own, not the size of the quality label list. Adding a label does not raise
    // it, and raising it past the labelled levels leaves buttons for which GetQualityButtonTextKey
    // returns an empty key.
    int QualityButtonsAmount() const { return _qualityButtonsAmount; }
    // Set in the asset; tools and tests change it here.
    void SetQualityButtonsAmount(int amount) { _qualityButtonsAmount = amount; }
    const std::string& QualityButtonPrefab() const { return _qualityButtonPrefab; }
    const std::string& DiscordLink() const { return _discordLink; }
    const std::string& SupportUrl() const { return _supportUrl; }
    const std::string& WikiUrl() const { return _wikiUrl; }
    const std::string& RateDescriptionText() const { return _rateDescriptionText; }
    // Only the key of the template is returned; the number of days is not handled here.
    const std::string& DaysLeftToRemoveAccountTemplateKey() const { return _daysLeftToRemoveAccountTemplateKey; }
    const std::string& DaysLeftToRemoveAccountDescriptionTemplateKey() const { return _daysLeftToRemoveAccountDescriptionTemplateKey; }
    const std::string& SignInLableTextKey() const { return _signInLableTextKey; }
    const std::string& SignInDescriptionTextKey() const { return _signInDescriptionTextKey; }
    // The login and logout keys of the platforms are kept side by side, and the class does not
    // choose between them; the caller asks for the one that fits.
    const std::string& AndroidLoginButtonTextKey() const { return _androidLoginButtonTextKey; }
    const std::string& IosLoginButtonTextKey() const { return _iosLoginButtonTextKey; }
    const std::string& AndroidLogoutButtonTextKey() const { return _androidLogoutButtonTextKey; }
    const std::string& AppleIdLoginButtonTextKey() const { return _appleIdLoginButtonTextKey; }
    const std::string& GraphicsQualityLableTextKey() const { return _graphicsQualityLableTextKey; }
    const std::string& SoundToggleTextKey() const { return _soundToggleTextKey; }
    const std::string& MusicToggleTextKey() const { return _musicToggleTextKey; }
    const std::string& GridToggleTextKey() const { return _gridToggleTextKey; }
    const std::string& InitiativeBarToggleTextKey() const { return _initiativeBarToggleTextKey; }
    const std::string& HasteAiToggleTextKey() const { return _hasteAiToggleTextKey; }
    const std::string& TeamPanelsToggleTextKey() const { return _teamPanelsToggleTextKey; }
    const std::string& EndTurnToggleTextKey() const { return _endTurnToggleTextKey; }
    const std::string& HealthBarEffectsToggleTextKey() const { return _healthBarEffectsToggleTextKey; }
    const std::string& RateLableTextKey() const { return _rateLableTextKey; }
    const std::string& RateButtonTextKey() const { return _rateButtonTextKey; }
    const std::string& PrivacyButtonTextKey() const { return _privacyButtonTextKey; }
    const std::string& SupportButtonTextKey() const { return _supportButtonTextKey; }
    const std::string& IntroButtonTextKey() const { return _introButtonTextKey; }
    const std::string& WikiButtonTextKey() const { return _wikiButtonTextKey; }
    const std::string& GameVersionTextKey() const { return _gameVersionTextKey; }
    const std::string& DeleteAccountPanelHeaderTextKey() const { return _deleteAccountPanelHeaderTextKey; }
    const std::string& SendDeleteAccountCodeDescriptionTextKey() const { return _sendDeleteAccountCodeDescriptionTextKey; }
    const std::string& EmailInputPlaceholderTextKey() const { return _emailInputPlaceholderTextKey; }
    const std::string& SendDeleteConfirmationCodeButtonTextKey() const { return _sendDeleteConfirmationCodeButtonTextKey; }
    const std::string& ConfirmCodeDescriptionTextKey() const { return _confirmCodeDescriptionTextKey; }
    const std::string& ConfirmationCodeInputPlaceholderTextKey() const { return _confirmationCodeInputPlaceholderTextKey; }
    const std::string& ConfirmDeleteAccountButtonTextKey() const { return _confirmDeleteAccountButtonTextKey; }
    const std::string& DeleteAccountWarningTextKey() const { return _deleteAccountWarningTextKey; }
    const std::string& DeletedAccountPanelHeaderTextKey() const { return _deletedAccountPanelHeaderTextKey; }
    const std::vector<AvatarSprite>& Avatars() const { return _avatars; }
    // Editing through this overload changes the asset itself, so everyone who reads the same
    // object sees it.
    std::vector<AvatarSprite>& Avatars() { return _avatars; }
    const std::vector<SettingsPanelConfig>& SettingsPanelConfigs() const { return _settingsPanelConfigs; }
    // Order matters when editing this list: GetButtonTextKey takes the first match, so an entry
    // appended for a panel already listed has no effect on the label.
    std::vector<SettingsPanelConfig>& SettingsPanelConfigs() { return _settingsPanelConfigs; }
    const std::vector<QualityButtonTextKey>& QualityButtonTextKeys() const { return _qualityButtonTextKeys; }
    // The same first-match rule holds here, so to change a level's label, edit its existing entry
    // rather than append another.
    std::vector<QualityButtonTextKey>& QualityButtonTextKeys() { return _qualityButtonTextKeys; }

private:
    // The strings start empty, so a value the asset does not set reads as empty text.
    std::string _languageButtonPrefab;
    // The numbers need their initialisers: unlike the strings, they would otherwise hold an
    // undefined value until loaded.
    int _maxDeleteAccountRandomCodeNumber = 0;
    float _blockingAccountDeleteSendCodeButtonTime = 0;
    std::string _playerIdTextTemplate;
    int _qualityButtonsAmount = 0;
    std::string _qualityButtonPrefab;
    std::string _discordLink;
    std::string _supportUrl;
    std::string _wikiUrl;
    std::string _rateDescriptionText;
    std::string _daysLeftToRemoveAccountTemplateKey;
    std::string _daysLeftToRemoveAccountDescriptionTemplateKey;
    std::string _signInLableTextKey;
    std::string _signInDescriptionTextKey;
    std::string _androidLoginButtonTextKey;
    std::string _iosLoginButtonTextKey;
    std::string _androidLogoutButtonTextKey;
    std::string _appleIdLoginButtonTextKey;
    std::string _graphicsQualityLableTextKey;
    std::string _soundToggleTextKey;
    std::string _musicToggleTextKey;
    std::string _gridToggleTextKey;
    std::string _initiativeBarToggleTextKey;
    std::string _hasteAiToggleTextKey;
    std::string _teamPanelsToggleTextKey;
    std::string _endTurnToggleTextKey;
    std::string _healthBarEffectsToggleTextKey;
    std::string _rateLableTextKey;
    std::string _rateButtonTextKey;
    std::string _privacyButtonTextKey;
    std::string _supportButtonTextKey;
    std::string _introButtonTextKey;
    std::string _wikiButtonTextKey;
    std::string _gameVersionTextKey;
    std::string _deleteAccountPanelHeaderTextKey;
    std::string _sendDeleteAccountCodeDescriptionTextKey;
    std::string _emailInputPlaceholderTextKey;
    std::string _sendDeleteConfirmationCodeButtonTextKey;
    std::string _confirmCodeDescriptionTextKey;
    std::string _confirmationCodeInputPlaceholderTextKey;
    std::string _confirmDeleteAccountButtonTextKey;
    std::string _deleteAccountWarningTextKey;
    std::string _deletedAccountPanelHeaderTextKey;
    std::vector<AvatarSprite> _avatars;
    // Searched from the front on each lookup; nothing here removes duplicates or sorts the
    // entries.
    std::vector<SettingsPanelConfig> _settingsPanelConfigs;
    std::vector<QualityButtonTextKey> _qualityButtonTextKeys;
};

namespace korv::engine {

// {"_panelType": n, "_buttonLabelKey": "key"}
template <>
struct FieldCodec<SettingsConfig::SettingsPanelConfig> {
    // The specialization has to be declared before anything uses the codec for this type, so it
    // stands in the header right after the class.
    static nlohmann::json Dump(const SettingsConfig::SettingsPanelConfig& v);
    // Replaces the whole of v rather than merging into it; a JSON value that is not an object is
    // refused.
    static void Load(SettingsConfig::SettingsPanelConfig& v, const nlohmann::json& j, const FieldContext& c);
    // An entry holds only an enum and a string, so plain assignment gives an independent copy and
    // the context is not needed.
    static void Copy(const SettingsConfig::SettingsPanelConfig& from, SettingsConfig::SettingsPanelConfig& to, const FieldContext&) {
        to = from;
    }
};

// {"_qualityLevel": n, "_textKey": "key"}
template <>
struct FieldCodec<SettingsConfig::QualityButtonTextKey> {
    static nlohmann::json Dump(const SettingsConfig::QualityButtonTextKey& v);
    // Like the panel codec, it overwrites v completely, with Low and an empty key for names that
    // are absent.
    static void Load(SettingsConfig::QualityButtonTextKey& v, const nlohmann::json& j, const FieldContext& c);
    // Assignment is enough here too, as the entry refers to no engine object.
    static void Copy(const SettingsConfig::QualityButtonTextKey& from, SettingsConfig::QualityButtonTextKey& to, const FieldContext&) {
        to = from;
    }
};

}  // namespace korv::engine
