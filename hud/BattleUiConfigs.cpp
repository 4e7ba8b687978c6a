/*
 * Ties the battle screen's configuration classes to their authored data and answers the status
 * look-ups made on that data. Each RegisterType gives the resource store an asset type name and a
 * table pairing field names with members, and RegisterBattleUiConfigTypes runs them all once. The
 * grouping asset reaches the other six through codecs that store a resource path, while status
 * entries are written and read in place by their own codec. FindStatusData then searches the
 * loaded entries, and StatusBorderColor combines the result with the sign kept in the status
 * table.
 */
#include "hud/BattleUiConfigs.h"

#include "data/tables/StatusesDB.h"
#include "engine/FieldCodecList.h"
#include "engine/render/AssetFields.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "hud/UnitInitiativeBarPanelView.h"

namespace korv::engine {

// The six configurations are named by their resource paths.
template <>
struct FieldCodec<Ref<KorvaneClient::InitiativeBarConfig>> : ResourceRefCodec<KorvaneClient::InitiativeBarConfig> {};
// These specialisations have to stand before the RegisterType bodies: C++ requires an explicit
// specialisation to be declared before the first use that would instantiate the general template,
// and BattleUiConfigs::RegisterType is where fields of these Ref types are named.
template <>
struct FieldCodec<Ref<KorvaneClient::InitiativeBarAnimationConfig>>
    : ResourceRefCodec<KorvaneClient::InitiativeBarAnimationConfig> {};
template <>
struct FieldCodec<Ref<KorvaneClient::InitiativeBarInfoPanelConfig>>
    : ResourceRefCodec<KorvaneClient::InitiativeBarInfoPanelConfig> {};
template <>
struct FieldCodec<Ref<KorvaneClient::TeamUnitBattlePanelsConfig>>
    : ResourceRefCodec<KorvaneClient::TeamUnitBattlePanelsConfig> {};
template <>
struct FieldCodec<Ref<KorvaneClient::BattleInfoPanelConfig>> : ResourceRefCodec<KorvaneClient::BattleInfoPanelConfig> {};
template <>
struct FieldCodec<Ref<KorvaneClient::UnitStatusInfoConfig>> : ResourceRefCodec<KorvaneClient::UnitStatusInfoConfig> {};

namespace {

// Loads one optional member. An absent key leaves v at the value it already had, so the defaults
// of StatusData stand in for it. A FieldError is thrown again with the member's name in front, for
// example "_statusIcon: " and then the codec's own message, so the author can find the bad value
// inside an entry.
template <class V>
void LoadStatusMember(V& v, const nlohmann::json& j, const char* name, const FieldContext& c) {
    auto it = j.find(name);
    if (it == j.end()) return;
    try {
        FieldCodec<V>::Load(v, *it, c);
    } catch (const FieldError& e) {
        throw FieldError(std::string(name) + ": " + e.what());
    }
}

}  // namespace

// The nested braces build a JSON object, since nlohmann::json treats a list of pairs that each
// begin with a string as keys and values. The kind is written as its number, so renumbering
// StatusType changes what saved entries mean.
nlohmann::json FieldCodec<KorvaneClient::StatusData>::Dump(const KorvaneClient::StatusData& v) {
    return {{"_statusType", static_cast<int>(v._statusType)},
            {"_statusIcon", v._statusIcon},
            {"_statusHeaderKey", v._statusHeaderKey},
            {"_statusDescriptionKey", v._statusDescriptionKey}};
}

// Reads an entry in three steps: refuse anything but an object, refuse unknown keys, then load the
// members that are present. Dump writes all four keys, but Load accepts fewer, even an empty
// object.
void FieldCodec<KorvaneClient::StatusData>::Load(KorvaneClient::StatusData& v, const nlohmann::json& j,
                                                 const FieldContext& c) {
    if (!j.is_object()) ThrowFieldType("an object", j);
    // Since absent keys are accepted, a misspelt one such as "_statusIcn" would otherwise pass
    // unnoticed and leave the icon empty. A new member of StatusData must be added to this test as
    // well as to Dump and to the loads below.
    for (const auto& [key, value] : j.items()) {
        (void)value;
        if (key != "_statusType" && key != "_statusIcon" && key != "_statusHeaderKey" && key != "_statusDescriptionKey")
            throw FieldError("unknown member '" + key + "' of a status entry");
    }
    // Members go into a local entry first, so a throw halfway through leaves v as it was rather
    // than half overwritten.
    KorvaneClient::StatusData loaded;
    LoadStatusMember(loaded._statusType, j, "_statusType", c);
    LoadStatusMember(loaded._statusIcon, j, "_statusIcon", c);
    LoadStatusMember(loaded._statusHeaderKey, j, "_statusHeaderKey", c);
    LoadStatusMember(loaded._statusDescriptionKey, j, "_statusDescriptionKey", c);
    v = std::move(loaded);
}

}  // namespace korv::engine

namespace KorvaneClient {

namespace engine = korv::engine;

// The strings are the names used in the authored data, so renaming a C++ member is harmless as
// long as its string stays, while changing a string cuts the link to existing assets. The other
// RegisterType methods follow the same pattern.
void InitiativeBarConfig::RegisterType() {
    using C = InitiativeBarConfig;
    engine::ResourceStore::RegisterConfigAsset<C>("InitiativeBarConfig")
        .Field("_unitInitiativeBarPanelPref", &C::_unitInitiativeBarPanelPref)
        .Field("_unitInitiativeBarButtonPref", &C::_unitInitiativeBarButtonPref)
        .Field("_roundsAmount", &C::_roundsAmount)
        .Field("_allyTeamColor", &C::_allyTeamColor)
        .Field("_enemyTeamColor", &C::_enemyTeamColor)
        .Field("_holdButtonToShowUnitInfoDuration", &C::_holdButtonToShowUnitInfoDuration)
        .Field("_clickButtonToHighlightUnitMaxDuration", &C::_clickButtonToHighlightUnitMaxDuration)
        .Field("_inactivePortraitTransparency", &C::_inactivePortraitTransparency)
        .Field("_arrowsScrollAmountInButtons", &C::_arrowsScrollAmountInButtons);
}

void InitiativeBarAnimationConfig::RegisterType() {
    using C = InitiativeBarAnimationConfig;
    engine::ResourceStore::RegisterConfigAsset<C>("InitiativeBarAnimationConfig")
        .Field("_scrollAnimationDuration", &C::_scrollAnimationDuration)
        .Field("_deadPortraitSkullTransparency", &C::_deadPortraitSkullTransparency)
        .Field("_deadPortraitSkullAnimationDuration", &C::_deadPortraitSkullAnimationDuration)
        .Field("_showHideUnitPanelAnimationDuration", &C::_showHideUnitPanelAnimationDuration)
        .Field("_effortChangeShowHideAnimationDuration", &C::_effortChangeShowHideAnimationDuration)
        .Field("_effortChangeHideAnimationDelay", &C::_effortChangeHideAnimationDelay)
        .Field("_effortChangingAnimationDuration", &C::_effortChangingAnimationDuration)
        .Field("_healthBarChangingAnimationDuration", &C::_healthBarChangingAnimationDuration)
        .Field("_deletedUnitPanelHideAnimationDelay", &C::_deletedUnitPanelHideAnimationDelay)
        .Field("_moveUnitPanelAnimationDuration", &C::_moveUnitPanelAnimationDuration)
        .Field("_unitHighlightingDuration", &C::_unitHighlightingDuration)
        .Field("_highlightImageTransparent", &C::_highlightImageTransparent)
        .Field("_portraitHighlightOnClickDuration", &C::_portraitHighlightOnClickDuration);
}

void InitiativeBarInfoPanelConfig::RegisterType() {
    using C = InitiativeBarInfoPanelConfig;
    engine::ResourceStore::RegisterConfigAsset<C>("InitiativeBarInfoPanelConfig")
        .Field("_maxStatusesAmountForUnitPanel", &C::_maxStatusesAmountForUnitPanel)
        .Field("_allyHealthBarColor", &C::_allyHealthBarColor)
        .Field("_enemyHealthBarColor", &C::_enemyHealthBarColor)
        .Field("_infoPanelPrefab", &C::_infoPanelPrefab)
        .Field("_infoPanelStatusPrefab", &C::_infoPanelStatusPrefab)
        .Field("_battleInfoPanelPrefab", &C::_battleInfoPanelPrefab)
        .Field("_showHideUnitInfoPanelDuration", &C::_showHideUnitInfoPanelDuration)
        .Field("_showHideBattleInfoPanelDuration", &C::_showHideBattleInfoPanelDuration)
        .Field("_unitInfoHidingDelay", &C::_unitInfoHidingDelay);
}

// The last three scalar names also occur in the initiative bar's animation configuration. The
// tables are separate, so a value set in one asset has no effect on the other.
void TeamUnitBattlePanelsConfig::RegisterType() {
    using C = TeamUnitBattlePanelsConfig;
    engine::ResourceStore::RegisterConfigAsset<C>("TeamUnitBattlePanelsConfig")
        .Field("_teamBattleUnitPortraitPanelPrefab", &C::_teamBattleUnitPortraitPanelPrefab)
        .Field("_unitTeamPanelStatusItemPrefab", &C::_unitTeamPanelStatusItemPrefab)
        .Field("_healthChangeAnimationDuration", &C::_healthChangeAnimationDuration)
        .Field("_effortChangeAnimationDuration", &C::_effortChangeAnimationDuration)
        .Field("_skullShowHideAnimationDuration", &C::_skullShowHideAnimationDuration)
        .Field("_statusShowHideAnimationDuration", &C::_statusShowHideAnimationDuration)
        .Field("_teamPanelsShowHideAnimationDuration", &C::_teamPanelsShowHideAnimationDuration)
        .Field("_unitHighlightingDuration", &C::_unitHighlightingDuration)
        .Field("_allyTeamColors", &C::_allyTeamColors)
        .Field("_enemyTeamColors", &C::_enemyTeamColors)
        .Field("_highlightImageTransparent", &C::_highlightImageTransparent)
        .Field("_portraitHighlightOnClickDuration", &C::_portraitHighlightOnClickDuration);
}

void BattleInfoPanelConfig::RegisterType() {
    using C = BattleInfoPanelConfig;
    engine::ResourceStore::RegisterConfigAsset<C>("BattleInfoPanelConfig")
        .Field("_infoPanelPrefab", &C::_infoPanelPrefab)
        .Field("_missionObjectivePrefab", &C::_missionObjectivePrefab);
}

// The status list is a field like the others; its elements are StatusData, whose codec is defined
// above.
void UnitStatusInfoConfig::RegisterType() {
    using C = UnitStatusInfoConfig;
    engine::ResourceStore::RegisterConfigAsset<C>("UnitStatusInfoConfig")
        .Field("_negativeStatusBorderColor", &C::_negativeStatusBorderColor)
        .Field("_positiveStatusBorderColor", &C::_positiveStatusBorderColor)
        .Field("_statusDatas", &C::_statusDatas);
}

void BattleUiConfigs::RegisterType() {
    using C = BattleUiConfigs;
    engine::ResourceStore::RegisterConfigAsset<C>("BattleUiConfigs")
        .Field("_initiativeBarConfig", &C::_initiativeBarConfig)
        .Field("_initiativeBarAnimationConfig", &C::_initiativeBarAnimationConfig)
        .Field("_initiativeBarInfoPanelConfig", &C::_initiativeBarInfoPanelConfig)
        .Field("_teamUnitBattlePanelsConfig", &C::_teamUnitBattlePanelsConfig)
        .Field("_battleInfoPanelConfig", &C::_battleInfoPanelConfig)
        .Field("_unitStatusInfoConfig", &C::_unitStatusInfoConfig);
}

// A linear search in authored order. The pointer returned leads into the list itself, so it must
// not be kept once the list is changed or the configuration is gone.
const StatusData* UnitStatusInfoConfig::FindStatusData(StatusType type) const {
    for (const StatusData& data : _statusDatas)
        if (data._statusType == type) return &data;
    return nullptr;
}

std::optional<engine::Color> UnitStatusInfoConfig::StatusBorderColor(StatusType type) const {
    // An entry is required even though its content is not used: a kind the list leaves out gets no
    // border, whatever sign the status table gives it.
    if (!FindStatusData(type)) return std::nullopt;
    const int32_t sign = KorvaneServer::GameData::StatusesDB::Instance().GetSignOfStatus(static_cast<int32_t>(type));
    if (sign == static_cast<int32_t>(KorvaneCommon::SignType::Positive)) return _positiveStatusBorderColor;
    if (sign == static_cast<int32_t>(KorvaneCommon::SignType::Negative)) return _negativeStatusBorderColor;
    return std::nullopt;
}

void RegisterBattleUiConfigTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call made again while they run returns at once instead of
    // registering a type twice.
    done = true;
    InitiativeBarConfig::RegisterType();
    InitiativeBarAnimationConfig::RegisterType();
    InitiativeBarInfoPanelConfig::RegisterType();
    TeamUnitBattlePanelsConfig::RegisterType();
    BattleInfoPanelConfig::RegisterType();
    UnitStatusInfoConfig::RegisterType();
    BattleUiConfigs::RegisterType();
}

}  // namespace KorvaneClient
