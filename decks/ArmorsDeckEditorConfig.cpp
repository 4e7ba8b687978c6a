/*
 * Binds the armour deck editor's configuration asset to its C++ fields and answers look-ups on the
 * filter data it holds. The record codecs at the top describe the small structs kept in the
 * asset's lists, and RegisterType ties each named field to its member. All filter questions go
 * through one private look-up, which picks the record list by the filter's type and then searches
 * it by value. The toggle list is built on top of those same questions, so a toggle appears
 * exactly where a record is found. The look-ups only read the configuration.
 */
#include "decks/ArmorsDeckEditorConfig.h"

#include "decks/CardsCollectionData2.h"
#include "decks/DeckEditorViews.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"

namespace korv::engine {

using Config = KorvaneClient::ArmorsDeckEditorConfig;

// These specialisations must be declared before anything uses the codec of the struct or of a list
// of it, so they stand ahead of RegisterType. They sit in korv::engine because a template is
// specialised in the namespace that declares it.
template <>
struct FieldCodec<Config::ArmorIcon> : RecordCodec<Config::ArmorIcon> {
    using C = Config::ArmorIcon;
    // The table pairs a name with a pointer to the member, so the record codec can work on any
    // instance.
    static const RecordMembers<C>& Members() {
        // A function-local static is built on the first call and shared by all later ones, so the
        // returned reference stays valid.
        static const RecordMembers<C> members = {Member("_armorType", &C::_armorType), Member("_armorSprite", &C::_armorSprite)};
        return members;
    }
};

// Only the two data members are described; a member added to the struct needs its own entry here
// to be known to the codec.
template <>
struct FieldCodec<Config::AutofillGroupCount> : RecordCodec<Config::AutofillGroupCount> {
    using C = Config::AutofillGroupCount;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_groupType", &C::_groupType), Member("_groupCount", &C::_groupCount)};
        return members;
    }
};

// The three filter codecs differ only in their first member, the enumeration value. The icon and
// label members must keep the same names in all three structs, because FindRecord reads them
// through a template.
template <>
struct FieldCodec<Config::CardTypeFilterData> : RecordCodec<Config::CardTypeFilterData> {
    using C = Config::CardTypeFilterData;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_cardType", &C::_cardType), Member("_icon", &C::_icon),
                                                 Member("_lableKey", &C::_lableKey)};
        return members;
    }
};

template <>
struct FieldCodec<Config::RarityFilterData> : RecordCodec<Config::RarityFilterData> {
    using C = Config::RarityFilterData;
    // The quoted names follow the member spelling, "lable" included. Changing one side alone would
    // leave the name in the data and the name in this table different.
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_rarity", &C::_rarity), Member("_icon", &C::_icon),
                                                 Member("_lableKey", &C::_lableKey)};
        return members;
    }
};

// This is a separate struct from the other filter records, so an ammunition value cannot be placed
// in a card type or rarity list by mistake.
template <>
struct FieldCodec<Config::AmmoFilterData> : RecordCodec<Config::AmmoFilterData> {
    using C = Config::AmmoFilterData;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_ammoType", &C::_ammoType), Member("_icon", &C::_icon),
                                                 Member("_lableKey", &C::_lableKey)};
        return members;
    }
};

}  // namespace korv::engine

namespace KorvaneClient {

using KorvaneCommon::UI::CardsCollectionData2;
using KorvaneServer::GameData::CardData;

namespace {

// The members of the three filtered enumerations, in declaration order.
constexpr CardData::Type kCardTypes[] = {CardData::Type::Move,      CardData::Type::Use,       CardData::Type::Equip,
                                         CardData::Type::ActiveEquip, CardData::Type::UseNoMove, CardData::Type::EquipOnWeapon};
// C++ cannot walk an enumeration by itself, so these arrays stand in for it. A value left out of
// its array gets no toggle, even when the asset has a record for it.
constexpr CardData::Rarity kRarities[] = {CardData::Rarity::Common, CardData::Rarity::Uncommon, CardData::Rarity::Rare,
                                          CardData::Rarity::Epic, CardData::Rarity::Legendary};
// The order here is the order of the toggles. None is listed like any other value, so it gets a
// toggle when a record for it exists.
constexpr CardData::AmmoType kAmmoTypes[] = {
    CardData::AmmoType::None,       CardData::AmmoType::Slugs,
    CardData::AmmoType::HeavySlugs, CardData::AmmoType::Flame,
    CardData::AmmoType::Fuel,       CardData::AmmoType::GravGun,
    CardData::AmmoType::EnergySwordSpearAxeFist, CardData::AmmoType::QuakeHammerArcTalonsRimeBlade,
    CardData::AmmoType::SniperBullet, CardData::AmmoType::Missiles,
    CardData::AmmoType::Laser,      CardData::AmmoType::Plasma,
    CardData::AmmoType::Fuscor,     CardData::AmmoType::AutoCannon,
    CardData::AmmoType::RotaryCannon, CardData::AmmoType::BuffCast,
    CardData::AmmoType::Grenade};

// The icon and label key a filter kind's value has: its first record's, the
// fixed ones of the unviewed and upgradable kinds, or none (null).
struct FilterRecord {
    // Null means that no record was found, which is different from a pointer to an empty string,
    // where the record exists but its text is blank. The pointers lead into the configuration's
    // own strings, so they must not outlive it or a change to its lists.
    const std::string* icon = nullptr;
    const std::string* lableKey = nullptr;
};

// One search serves all three record lists: the member pointer names the field to compare, and the
// value is compared as int32_t. With two records for the same value, the first in the list wins
// and the later one is never reached.
template <class Record, class Field>
FilterRecord FindRecord(const std::vector<Record>& records, Field Record::*field, int32_t value) {
    for (const Record& r : records)
        if (static_cast<int32_t>(r.*field) == value) return {&r._icon, &r._lableKey};
    return {};
}

// The type is needed beside the number because values of different enumerations can share the same
// integer. Comparing type_index with typeid picks the list, and an unknown type falls through to a
// record with two null pointers.
FilterRecord Lookup(const ArmorsDeckEditorConfig& c, std::type_index filterType, int32_t value) {
    using C = ArmorsDeckEditorConfig;
    if (filterType == typeid(CardData::Type)) return FindRecord(c._cardTypeFilterDatas, &C::CardTypeFilterData::_cardType, value);
    if (filterType == typeid(CardData::Rarity)) return FindRecord(c._rarityFilterDatas, &C::RarityFilterData::_rarity, value);
    if (filterType == typeid(CardData::AmmoType)) return FindRecord(c._ammoFilterDatas, &C::AmmoFilterData::_ammoType, value);
    // This kind and the next ignore the value and point at fixed members, so their pointers are
    // never null, even if the strings are empty.
    if (filterType == typeid(CardsCollectionData2::FilterViewed)) return {&c._viewedFilterIcon, &c._viewedFilterLableKey};
    if (filterType == typeid(CardsCollectionData2::FilterUpgradable))
        return {&c._upgradableFilterIcon, &c._upgradableFilterLableKey};
    return {};
}

}  // namespace

void ArmorsDeckEditorConfig::RegisterType() {
    using C = ArmorsDeckEditorConfig;
    // Each entry ties a field name in the asset to a member. A new designer-set field needs an
    // entry here as well as a declaration in the class. The list fields rely on the record codecs
    // above for their elements. The _assets helper is not registered, as it is not part of the
    // authored data.
    korv::engine::ResourceStore::RegisterConfigAsset<C>("ArmorsDeckEditorConfig")
        .Field("_commonDeckEditorsConfig", &C::_commonDeckEditorsConfig)
        .Field("_smallDeckContainerPrefab", &C::_smallDeckContainerPrefab)
        .Field("_armorIcons", &C::_armorIcons)
        .Field("_autofillDeckGroupsCounts", &C::_autofillDeckGroupsCounts)
        .Field("_armorDeckEditorButtonPrefab", &C::_armorDeckEditorButtonPrefab)
        .Field("_armorPerkPrefab", &C::_armorPerkPrefab)
        .Field("_cardTypeAmountItemPrefab", &C::_cardTypeAmountItemPrefab)
        .Field("_detailedHorizontalOffsetForHints", &C::_detailedHorizontalOffsetForHints)
        .Field("_forgeButtonTextKey", &C::_forgeButtonTextKey)
        .Field("_autofillDeckButtonTextKey", &C::_autofillDeckButtonTextKey)
        .Field("_closeCurrentDeckButtonTextKey", &C::_closeCurrentDeckButtonTextKey)
        .Field("_deleteCurrentDeckButtonTextKey", &C::_deleteCurrentDeckButtonTextKey)
        .Field("_deleteDeckConfirmationQuestionTextKey", &C::_deleteDeckConfirmationQuestionTextKey)
        .Field("_decksAmountLableTemplateKey", &C::_decksAmountLableTemplateKey)
        .Field("_cardsInDeckAmountTemplateKey", &C::_cardsInDeckAmountTemplateKey)
        .Field("_deckSlotPurchaseConfirmationTextKey", &C::_deckSlotPurchaseConfirmationTextKey)
        .Field("_deckInfoButtonTextKey", &C::_deckInfoButtonTextKey)
        .Field("_hideDeckInfoPanelKey", &C::_hideDeckInfoPanelKey)
        .Field("_upgradeHeaderKeyPrefix", &C::_upgradeHeaderKeyPrefix)
        .Field("_upgradeDescriptionKeyPrefix", &C::_upgradeDescriptionKeyPrefix)
        .Field("_deckPowerInfoTextKey", &C::_deckPowerInfoTextKey)
        .Field("_effortInfoTextKey", &C::_effortInfoTextKey)
        .Field("_equilizerInfoTextKey", &C::_equilizerInfoTextKey)
        .Field("_perksLableTextKey", &C::_perksLableTextKey)
        .Field("_perksHintTextKey", &C::_perksHintTextKey)
        .Field("_cardTypesAmountLableTextKey", &C::_cardTypesAmountLableTextKey)
        .Field("_enterNewDeckNamePlaceholderTextKey", &C::_enterNewDeckNamePlaceholderTextKey)
        .Field("_deckNamePanelHeaderTextKey", &C::_deckNamePanelHeaderTextKey)
        .Field("_filterTogglePrefab", &C::_filterTogglePrefab)
        .Field("_cardTypeFilterDatas", &C::_cardTypeFilterDatas)
        .Field("_rarityFilterDatas", &C::_rarityFilterDatas)
        .Field("_ammoFilterDatas", &C::_ammoFilterDatas)
        .Field("_viewedFilterIcon", &C::_viewedFilterIcon)
        .Field("_upgradableFilterIcon", &C::_upgradableFilterIcon)
        .Field("_viewedFilterLableKey", &C::_viewedFilterLableKey)
        .Field("_upgradableFilterLableKey", &C::_upgradableFilterLableKey)
        .Field("_typeFiltersLableKey", &C::_typeFiltersLableKey)
        .Field("_rarityFiltersLableKey", &C::_rarityFiltersLableKey)
        .Field("_ammoFiltersLableKey", &C::_ammoFiltersLableKey)
        .Field("_otherFiltersLableKey", &C::_otherFiltersLableKey)
        .Field("_clearFiltersButtonTextKey", &C::_clearFiltersButtonTextKey)
        .Field("_cardLevelsCellPrefab", &C::_cardLevelsCellPrefab)
        .Field("_cardButtonHoldDuration", &C::_cardButtonHoldDuration)
        .Field("_cellCardsLeftAmountTemplateKey", &C::_cellCardsLeftAmountTemplateKey)
        .Field("_cellCardsInDeckAmountTemplateKey", &C::_cellCardsInDeckAmountTemplateKey)
        .Field("_cardCellAmountBgNoneColor", &C::_cardCellAmountBgNoneColor)
        .Field("_cardCellAmountBgNormalColor", &C::_cardCellAmountBgNormalColor)
        .Field("_disassembleDescriptionTextKey", &C::_disassembleDescriptionTextKey)
        .Field("_disassembleButtonTextKey", &C::_disassembleButtonTextKey)
        .Field("_closeDisassemblePanelButtonTextKey", &C::_closeDisassemblePanelButtonTextKey)
        .Field("_disassembleCardUsedByOneDeckWarningTextKey", &C::_disassembleCardUsedByOneDeckWarningTextKey)
        .Field("_disassembleCardUsedByDecksWarningTextKey", &C::_disassembleCardUsedByDecksWarningTextKey)
        .Field("_disassembleCompleteTextKey", &C::_disassembleCompleteTextKey)
        .Field("_upgradePanelHeaderTextKey", &C::_upgradePanelHeaderTextKey)
        .Field("_openUpgradeAnimationKey", &C::_openUpgradeAnimationKey)
        .Field("_upgradeCardAnimationKey", &C::_upgradeCardAnimationKey)
        .Field("_upgradingCardUsedByOneDeckWarningTextKey", &C::_upgradingCardUsedByOneDeckWarningTextKey)
        .Field("_upgradingCardUsedByDecksWarningTextKey", &C::_upgradingCardUsedByDecksWarningTextKey)
        .Field("_cardsInDeckLableActiveCardColor", &C::_cardsInDeckLableActiveCardColor)
        .Field("_cardsInDeckLableInactiveCardColor", &C::_cardsInDeckLableInactiveCardColor);
}

// FilterToggleView is only forward-declared in the header, so this accessor is defined here, while
// the other template accessors return plain GameObject roots and stay inline.
FilterToggleView* ArmorsDeckEditorConfig::FilterTogglePrefab() const {
    return _assets.TemplateComponent<FilterToggleView>(_filterTogglePrefab, "FilterToggleView");
}

// The search stops at the first record of the armour type, even if its sprite path is empty; a
// later duplicate is not tried.
std::string ArmorsDeckEditorConfig::GetArmorIcon(ArmorType armorType) const {
    for (const ArmorIcon& icon : _armorIcons)
        if (icon._armorType == armorType) return DeckEditorAssets::Sprite(icon._armorSprite);
    return {};
}

bool ArmorsDeckEditorConfig::CheckFilterDataPresence(std::type_index filterType, int32_t value) const {
    // The test is on the pointer, not on the text, so a record with an empty label key still
    // counts as present.
    return Lookup(*this, filterType, value).lableKey != nullptr;
}

std::string ArmorsDeckEditorConfig::GetFilterIconForFilter(std::type_index filterType, int32_t value) const {
    const FilterRecord record = Lookup(*this, filterType, value);
    // The null test must come before the dereference, since a value without a record has no icon
    // string to read.
    return record.icon ? DeckEditorAssets::Sprite(*record.icon) : std::string();
}

std::string ArmorsDeckEditorConfig::GetLableTextKeyForFilter(std::type_index filterType, int32_t value) const {
    const FilterRecord record = Lookup(*this, filterType, value);
    // Returns a copy of the key, so the caller does not depend on the configuration's storage.
    return record.lableKey ? *record.lableKey : std::string();
}

// Toggles follow the enumeration arrays, not the order of the records: if the asset lists Rare
// before Common, Common still comes first. The unviewed and upgradable kinds are not walked, so
// they never appear in this list.
std::vector<ArmorsDeckEditorConfig::FilterToggle> ArmorsDeckEditorConfig::GetFilterToggles() const {
    std::vector<FilterToggle> toggles;
    // The parameter is generic because the three arrays have different element types and lengths;
    // each value is turned into int32_t for the look-ups.
    auto walk = [&](std::type_index filterType, const auto& values) {
        for (auto value : values) {
            const auto v = static_cast<int32_t>(value);
            // With records for Common and Rare only, the rarity walk adds two toggles and passes
            // over the other three values. The isOn member is not given here, so it keeps its
            // default of false.
            if (CheckFilterDataPresence(filterType, v)) toggles.push_back({filterType, v, GetFilterIconForFilter(filterType, v)});
        }
    };
    // The order of these calls puts all card types first, then rarities, then ammunition types.
    walk(typeid(CardData::Type), kCardTypes);
    walk(typeid(CardData::Rarity), kRarities);
    walk(typeid(CardData::AmmoType), kAmmoTypes);
    return toggles;
}

}  // namespace KorvaneClient
