/*
 * Registers the settings asset's fields by name, looks up button labels in its two lists, and
 * converts the entries of those lists to and from JSON. Registration ties each stored name to a
 * member, and the two list fields hold structs that need the FieldCodec specializations at the
 * end. Loading an entry resets it first and then fills in the names that are present, so a partly
 * written entry gets defaults for the rest.
 */
#include "shell/SettingsConfig.h"

#include "engine/FieldCodecList.h"

namespace engine = korv::engine;

namespace {

// The first entry's key for the wanted value, or the empty text.
template <class Entry, class V, class K>
std::string FirstKey(const std::vector<Entry>& entries, V Entry::*field, K wanted, std::string Entry::*key) {
    // Scans in list order, so when two entries carry the same value the earlier one wins and the
    // later one is never reached.
    for (const Entry& entry : entries)
        if (entry.*field == wanted) return entry.*key;
    // An empty result can also come from a matching entry whose key is empty; callers cannot tell
    // the two apart.
    return {};
}

}  // namespace

std::string SettingsConfig::GetButtonTextKey(SettingsPanelType panelType) const {
    return FirstKey(_settingsPanelConfigs, &SettingsPanelConfig::_panelType, panelType,
                    &SettingsPanelConfig::_buttonLabelKey);
}

std::string SettingsConfig::GetQualityButtonTextKey(Quality::QualityLevel qualityLevel) const {
    return FirstKey(_qualityButtonTextKeys, &QualityButtonTextKey::_qualityLevel, qualityLevel,
                    &QualityButtonTextKey::_textKey);
}

void SettingsConfig::RegisterType() {
    // The string identifies the field, not the C++ member's name. A member can be renamed freely,
    // but a changed string no longer matches values saved under the old one, so the spelling has
    // to stay as it is.
    engine::ResourceStore::RegisterConfigAsset<SettingsConfig>("SettingsConfig")
        .Field("_languageButtonPrefab", &SettingsConfig::_languageButtonPrefab)
        .Field("_maxDeleteAccountRandomCodeNumber", &SettingsConfig::_maxDeleteAccountRandomCodeNumber)
        .Field("_blockingAccountDeleteSendCodeButtonTime", &SettingsConfig::_blockingAccountDeleteSendCodeButtonTime)
        .Field("_playerIdTextTemplate", &SettingsConfig::_playerIdTextTemplate)
        .Field("_qualityButtonsAmount", &SettingsConfig::_qualityButtonsAmount)
        .Field("_qualityButtonPrefab", &SettingsConfig::_qualityButtonPrefab)
        .Field("_discordLink", &SettingsConfig::_discordLink)
        .Field("_supportUrl", &SettingsConfig::_supportUrl)
        .Field("_wikiUrl", &SettingsConfig::_wikiUrl)
        .Field("_rateDescriptionText", &SettingsConfig::_rateDescriptionText)
        .Field("_daysLeftToRemoveAccountTemplateKey", &SettingsConfig::_daysLeftToRemoveAccountTemplateKey)
        .Field("_daysLeftToRemoveAccountDescriptionTemplateKey", &SettingsConfig::_daysLeftToRemoveAccountDescriptionTemplateKey)
        .Field("_signInLableTextKey", &SettingsConfig::_signInLableTextKey)
        .Field("_signInDescriptionTextKey", &SettingsConfig::_signInDescriptionTextKey)
        .Field("_androidLoginButtonTextKey", &SettingsConfig::_androidLoginButtonTextKey)
        .Field("_iosLoginButtonTextKey", &SettingsConfig::_iosLoginButtonTextKey)
        .Field("_androidLogoutButtonTextKey", &SettingsConfig::_androidLogoutButtonTextKey)
        .Field("_appleIdLoginButtonTextKey", &SettingsConfig::_appleIdLoginButtonTextKey)
        .Field("_graphicsQualityLableTextKey", &SettingsConfig::_graphicsQualityLableTextKey)
        .Field("_soundToggleTextKey", &SettingsConfig::_soundToggleTextKey)
        .Field("_musicToggleTextKey", &SettingsConfig::_musicToggleTextKey)
        .Field("_gridToggleTextKey", &SettingsConfig::_gridToggleTextKey)
        .Field("_initiativeBarToggleTextKey", &SettingsConfig::_initiativeBarToggleTextKey)
        .Field("_hasteAiToggleTextKey", &SettingsConfig::_hasteAiToggleTextKey)
        .Field("_teamPanelsToggleTextKey", &SettingsConfig::_teamPanelsToggleTextKey)
        .Field("_endTurnToggleTextKey", &SettingsConfig::_endTurnToggleTextKey)
        .Field("_healthBarEffectsToggleTextKey", &SettingsConfig::_healthBarEffectsToggleTextKey)
        .Field("_rateLableTextKey", &SettingsConfig::_rateLableTextKey)
        .Field("_rateButtonTextKey", &SettingsConfig::_rateButtonTextKey)
        .Field("_privacyButtonTextKey", &SettingsConfig::_privacyButtonTextKey)
        .Field("_supportButtonTextKey", &SettingsConfig::_supportButtonTextKey)
        .Field("_introButtonTextKey", &SettingsConfig::_introButtonTextKey)
        .Field("_wikiButtonTextKey", &SettingsConfig::_wikiButtonTextKey)
        .Field("_gameVersionTextKey", &SettingsConfig::_gameVersionTextKey)
        .Field("_deleteAccountPanelHeaderTextKey", &SettingsConfig::_deleteAccountPanelHeaderTextKey)
        .Field("_sendDeleteAccountCodeDescriptionTextKey", &SettingsConfig::_sendDeleteAccountCodeDescriptionTextKey)
        .Field("_emailInputPlaceholderTextKey", &SettingsConfig::_emailInputPlaceholderTextKey)
        .Field("_sendDeleteConfirmationCodeButtonTextKey", &SettingsConfig::_sendDeleteConfirmationCodeButtonTextKey)
        .Field("_confirmCodeDescriptionTextKey", &SettingsConfig::_confirmCodeDescriptionTextKey)
        .Field("_confirmationCodeInputPlaceholderTextKey", &SettingsConfig::_confirmationCodeInputPlaceholderTextKey)
        .Field("_confirmDeleteAccountButtonTextKey", &SettingsConfig::_confirmDeleteAccountButtonTextKey)
        .Field("_deleteAccountWarningTextKey", &SettingsConfig::_deleteAccountWarningTextKey)
        .Field("_deletedAccountPanelHeaderTextKey", &SettingsConfig::_deletedAccountPanelHeaderTextKey)
        .Field("_settingsPanelConfigs", &SettingsConfig::_settingsPanelConfigs)
        .Field("_qualityButtonTextKeys", &SettingsConfig::_qualityButtonTextKeys);
}

namespace korv::engine {

namespace {

// Loads one named member and leaves it untouched when the name is absent. The codec is picked by
// the member's type, so enums and strings go through the same call.
template <class T>
void LoadMember(T& member, const nlohmann::json& j, const char* name, const FieldContext& c) {
    // The check is needed because operator[] on a const JSON object must not be given a missing
    // key.
    if (j.contains(name)) FieldCodec<T>::Load(member, j[name], c);
}

}  // namespace

// The enum is written as its number, so renumbering SettingsPanelType changes what already saved
// entries mean. The nested braces give a JSON object, since each inner pair starts with a string.
nlohmann::json FieldCodec<SettingsConfig::SettingsPanelConfig>::Dump(const SettingsConfig::SettingsPanelConfig& v) {
    return {{"_panelType", static_cast<int>(v._panelType)}, {"_buttonLabelKey", v._buttonLabelKey}};
}

void FieldCodec<SettingsConfig::SettingsPanelConfig>::Load(SettingsConfig::SettingsPanelConfig& v, const nlohmann::json& j,
                                                           const FieldContext& c) {
    // Without this check a number or a list would pass as an entry of defaults, because contains
    // is false for anything but an object. It runs before the reset, so a rejected value leaves v
    // as it was.
    if (!j.is_object()) ThrowFieldType("an object", j);
    // Clears what v held before, as LoadMember skips absent names and an old label would otherwise
    // survive in a reused entry.
    v = {};
    LoadMember(v._panelType, j, "_panelType", c);
    LoadMember(v._buttonLabelKey, j, "_buttonLabelKey", c);
}

// Stores the level as its number, so the numbering of QualityLevel is part of the saved format.
nlohmann::json FieldCodec<SettingsConfig::QualityButtonTextKey>::Dump(const SettingsConfig::QualityButtonTextKey& v) {
    return {{"_qualityLevel", static_cast<int>(v._qualityLevel)}, {"_textKey", v._textKey}};
}

void FieldCodec<SettingsConfig::QualityButtonTextKey>::Load(SettingsConfig::QualityButtonTextKey& v, const nlohmann::json& j,
                                                            const FieldContext& c) {
    // Rejects a non-object before v is changed, as for the panel entries.
    if (!j.is_object()) ThrowFieldType("an object", j);
    // Back to the defaults first: {"_textKey": "high"} loaded over any entry gives that key with
    // the level Low, not the level the entry had before.
    v = {};
    LoadMember(v._qualityLevel, j, "_qualityLevel", c);
    LoadMember(v._textKey, j, "_textKey", c);
}

}  // namespace korv::engine
