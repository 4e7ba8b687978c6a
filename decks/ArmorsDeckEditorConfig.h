#pragma once
// The armor deck editor's look, texts and tuning tables, authored as the
// configuration asset "ArmorsDeckEditorConfig" and only read by code:
// templates (by template path), icons (by sprite path), text keys, colours,
// the deck autofill's target count per group and which card types, rarities
// and ammunition types get a filter toggle.

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "account/AccountDataEnums.h"
#include "data/tables/CardData.h"
#include "decks/CommonDeckEditorsConfig.h"
#include "decks/DeckAutofillCardInfo.h"
#include "decks/DeckEditorAssets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/maths/Color.h"
#include "engine/render/AssetFields.h"

namespace KorvaneClient {

class FilterToggleView;

class ArmorsDeckEditorConfig : public korv::engine::ConfigAsset {
public:
    using CardData = KorvaneServer::GameData::CardData;
    using ArmorType = KorvaneServer::GameData::AccountDataEnums::ArmorType;

    struct ArmorIcon {
        ArmorType _armorType = ArmorType::PowerArmor;
        // A sprite path; empty for none.
        std::string _armorSprite;
    };
    struct AutofillGroupCount {
        DeckAutofillCardInfo::AutofillGroupType _groupType = DeckAutofillCardInfo::AutofillGroupType::None;
        int32_t _groupCount = 0;

        AutofillGroupCount() = default;
        AutofillGroupCount(DeckAutofillCardInfo::AutofillGroupType groupType, int32_t groupCount)
            : _groupType(groupType), _groupCount(groupCount) {}
    };
    // One toggle's value of a filter kind, with its icon (a sprite path) and label key.
    struct CardTypeFilterData {
        CardData::Type _cardType = CardData::Type::Move;
        std::string _icon;
        std::string _lableKey;
    };
    struct RarityFilterData {
        CardData::Rarity _rarity = CardData::Rarity::Common;
        std::string _icon;
        std::string _lableKey;
    };
    struct AmmoFilterData {
        CardData::AmmoType _ammoType = CardData::AmmoType::None;
        std::string _icon;
        std::string _lableKey;
    };
    // One filter toggle to make: its kind, value and icon (empty for none); it starts off.
    struct FilterToggle {
        std::type_index filterType;
        int32_t value = 0;
        std::string icon;
        bool isOn = false;
    };

    static void RegisterType();

    // ---- designer-set fields, in order ----
    korv::engine::Ref<CommonDeckEditorsConfig> _commonDeckEditorsConfig;
    // Template path of one copy in a deck column.
    std::string _smallDeckContainerPrefab;
    std::vector<ArmorIcon> _armorIcons;
    std::vector<AutofillGroupCount> _autofillDeckGroupsCounts;
    // Template paths: one deck column button, one armor perk and one row of cards
    // per type in the deck info panel.
    std::string _armorDeckEditorButtonPrefab;
    std::string _armorPerkPrefab;
    std::string _cardTypeAmountItemPrefab;
    float _detailedHorizontalOffsetForHints = 0;
    std::string _forgeButtonTextKey;
    std::string _autofillDeckButtonTextKey;
    std::string _closeCurrentDeckButtonTextKey;
    std::string _deleteCurrentDeckButtonTextKey;
    std::string _deleteDeckConfirmationQuestionTextKey;
    // Two arguments: decks owned, then maxDecksAmount.
    std::string _decksAmountLableTemplateKey;
    // Two arguments: cards in the deck, then maxDeckSize.
    std::string _cardsInDeckAmountTemplateKey;
    // One argument: the price text of a new deck slot.
    std::string _deckSlotPurchaseConfirmationTextKey;
    std::string _deckInfoButtonTextKey;
    std::string _hideDeckInfoPanelKey;
    // Prefixes that the upgrade id follows to form a perk's title and description keys.
    std::string _upgradeHeaderKeyPrefix;
    std::string _upgradeDescriptionKeyPrefix;
    std::string _deckPowerInfoTextKey;
    std::string _effortInfoTextKey;
    std::string _equilizerInfoTextKey;
    std::string _perksLableTextKey;
    std::string _perksHintTextKey;
    std::string _cardTypesAmountLableTextKey;
    std::string _enterNewDeckNamePlaceholderTextKey;
    std::string _deckNamePanelHeaderTextKey;
    // Template path of one filter toggle.
    std::string _filterTogglePrefab;
    std::vector<CardTypeFilterData> _cardTypeFilterDatas;
    std::vector<RarityFilterData> _rarityFilterDatas;
    std::vector<AmmoFilterData> _ammoFilterDatas;
    // Sprite paths of the unviewed and upgradable toggles.
    std::string _viewedFilterIcon;
    std::string _upgradableFilterIcon;
    std::string _viewedFilterLableKey;
    std::string _upgradableFilterLableKey;
    std::string _typeFiltersLableKey;
    std::string _rarityFiltersLableKey;
    std::string _ammoFiltersLableKey;
    std::string _otherFiltersLableKey;
    std::string _clearFiltersButtonTextKey;
    // Template path of one cell of the card-levels panel.
    std::string _cardLevelsCellPrefab;
    float _cardButtonHoldDuration = 0;
    // One argument each: a cell's free copies, and its copies in the open deck.
    std::string _cellCardsLeftAmountTemplateKey;
    std::string _cellCardsInDeckAmountTemplateKey;
    korv::engine::Color _cardCellAmountBgNoneColor;
    korv::engine::Color _cardCellAmountBgNormalColor;
    std::string _disassembleDescriptionTextKey;
    std::string _disassembleButtonTextKey;
    std::string _closeDisassemblePanelButtonTextKey;
    // One argument (the deck's name), and two (the first deck's name, the number of further decks).
    std::string _disassembleCardUsedByOneDeckWarningTextKey;
    std::string _disassembleCardUsedByDecksWarningTextKey;
    // One argument: the received cash.
    std::string _disassembleCompleteTextKey;
    std::string _upgradePanelHeaderTextKey;
    // Animation state names; an empty opening name plays nothing.
    std::string _openUpgradeAnimationKey;
    std::string _upgradeCardAnimationKey;
    std::string _upgradingCardUsedByOneDeckWarningTextKey;
    std::string _upgradingCardUsedByDecksWarningTextKey;
    korv::engine::Color _cardsInDeckLableActiveCardColor;
    korv::engine::Color _cardsInDeckLableInactiveCardColor;

    // ---- read access ----
    const CommonDeckEditorsConfig* GetCommonDeckEditorsConfig() const { return _commonDeckEditorsConfig.get(); }
    // The templates' roots (their components come with the views that use them);
    // null when missing (logged once).
    korv::engine::GameObject* SmallDeckContainerPrefab() const { return _assets.Template(_smallDeckContainerPrefab); }
    korv::engine::GameObject* ArmorDeckEditorButtonPrefab() const { return _assets.Template(_armorDeckEditorButtonPrefab); }
    korv::engine::GameObject* ArmorPerkPrefab() const { return _assets.Template(_armorPerkPrefab); }
    korv::engine::GameObject* CardTypeAmountItemPrefab() const { return _assets.Template(_cardTypeAmountItemPrefab); }
    korv::engine::GameObject* CardLevelsCellPrefab() const { return _assets.Template(_cardLevelsCellPrefab); }
    // Null when missing or no filter toggle (logged once).
    FilterToggleView* FilterTogglePrefab() const;
    const std::vector<ArmorIcon>& ArmorIcons() const { return _armorIcons; }
    const std::vector<AutofillGroupCount>& AutofillDeckGroupsCounts() const { return _autofillDeckGroupsCounts; }
    float DetailedHorizontalOffsetForHints() const { return _detailedHorizontalOffsetForHints; }
    const std::string& ForgeButtonTextKey() const { return _forgeButtonTextKey; }
    const std::string& AutofillDeckButtonTextKey() const { return _autofillDeckButtonTextKey; }
    const std::string& CloseCurrentDeckButtonTextKey() const { return _closeCurrentDeckButtonTextKey; }
    const std::string& DeleteCurrentDeckButtonTextKey() const { return _deleteCurrentDeckButtonTextKey; }
    const std::string& DeleteDeckConfirmationQuestionTextKey() const { return _deleteDeckConfirmationQuestionTextKey; }
    const std::string& DecksAmountLableTemplateKey() const { return _decksAmountLableTemplateKey; }
    const std::string& CardsInDeckAmountTemplateKey() const { return _cardsInDeckAmountTemplateKey; }
    const std::string& DeckSlotPurchaseConfirmationTextKey() const { return _deckSlotPurchaseConfirmationTextKey; }
    const std::string& DeckInfoButtonTextKey() const { return _deckInfoButtonTextKey; }
    const std::string& HideDeckInfoPanelKey() const { return _hideDeckInfoPanelKey; }
    const std::string& UpgradeHeaderKeyPrefix() const { return _upgradeHeaderKeyPrefix; }
    const std::string& UpgradeDescriptionKeyPrefix() const { return _upgradeDescriptionKeyPrefix; }
    const std::string& DeckPowerInfoTextKey() const { return _deckPowerInfoTextKey; }
    const std::string& EffortInfoTextKey() const { return _effortInfoTextKey; }
    const std::string& EquilizerInfoTextKey() const { return _equilizerInfoTextKey; }
    const std::string& PerksLableTextKey() const { return _perksLableTextKey; }
    const std::string& PerksHintTextKey() const { return _perksHintTextKey; }
    const std::string& CardTypesAmountLableTextKey() const { return _cardTypesAmountLableTextKey; }
    const std::string& EnterNewDeckNamePlaceholderTextKey() const { return _enterNewDeckNamePlaceholderTextKey; }
    const std::string& DeckNamePanelHeaderTextKey() const { return _deckNamePanelHeaderTextKey; }
    const std::vector<CardTypeFilterData>& CardTypeFilterDatas() const { return _cardTypeFilterDatas; }
    const std::vector<RarityFilterData>& RarityFilterDatas() const { return _rarityFilterDatas; }
    const std::vector<AmmoFilterData>& AmmoFilterDatas() const { return _ammoFilterDatas; }
    const std::string& ViewedFilterLableKey() const { return _viewedFilterLableKey; }
    const std::string& UpgradableFilterLableKey() const { return _upgradableFilterLableKey; }
    const std::string& TypeFiltersLableKey() const { return _typeFiltersLableKey; }
    const std::string& RarityFiltersLableKey() const { return _rarityFiltersLableKey; }
    const std::string& AmmoFiltersLableKey() const { return _ammoFiltersLableKey; }
    const std::string& OtherFiltersLableKey() const { return _otherFiltersLableKey; }
    const std::string& ClearFiltersButtonTextKey() const { return _clearFiltersButtonTextKey; }
    float CardButtonHoldDuration() const { return _cardButtonHoldDuration; }
    const std::string& CellCardsLeftAmountTemplateKey() const { return _cellCardsLeftAmountTemplateKey; }
    const std::string& CellCardsInDeckAmountTemplateKey() const { return _cellCardsInDeckAmountTemplateKey; }
    korv::engine::Color CardCellAmountBgNoneColor() const { return _cardCellAmountBgNoneColor; }
    korv::engine::Color CardCellAmountBgNormalColor() const { return _cardCellAmountBgNormalColor; }
    const std::string& DisassembleDescriptionTextKey() const { return _disassembleDescriptionTextKey; }
    const std::string& DisassembleButtonTextKey() const { return _disassembleButtonTextKey; }
    const std::string& CloseDisassemblePanelButtonTextKey() const { return _closeDisassemblePanelButtonTextKey; }
    const std::string& DisassembleCardUsedByOneDeckWarningTextKey() const { return _disassembleCardUsedByOneDeckWarningTextKey; }
    const std::string& DisassembleCardUsedByDecksWarningTextKey() const { return _disassembleCardUsedByDecksWarningTextKey; }
    const std::string& DisassembleCompleteTextKey() const { return _disassembleCompleteTextKey; }
    const std::string& UpgradePanelHeaderTextKey() const { return _upgradePanelHeaderTextKey; }
    const std::string& OpenUpgradeAnimationKey() const { return _openUpgradeAnimationKey; }
    const std::string& UpgradeCardAnimationKey() const { return _upgradeCardAnimationKey; }
    const std::string& UpgradingCardUsedByOneDeckWarningTextKey() const { return _upgradingCardUsedByOneDeckWarningTextKey; }
    const std::string& UpgradingCardUsedByDecksWarningTextKey() const { return _upgradingCardUsedByDecksWarningTextKey; }
    korv::engine::Color CardsInDeckLableActiveCardColor() const { return _cardsInDeckLableActiveCardColor; }
    korv::engine::Color CardsInDeckLableInactiveCardColor() const { return _cardsInDeckLableInactiveCardColor; }

    // ---- look-ups ----
    // The sprite of the first icon of the armor type; empty for none.
    std::string GetArmorIcon(ArmorType armorType) const;
    // Whether a toggle is offered for the value of a filter kind: CardData::Type,
    // CardData::Rarity and CardData::AmmoType when a record of the value exists;
    // always for CardsCollectionData2::FilterViewed and FilterUpgradable; never for another type.
    bool CheckFilterDataPresence(std::type_index filterType, int32_t value) const;
    // The first matching record's icon (a sprite path; empty for none), the
    // unviewed and upgradable icons for those kinds, none for another type.
    std::string GetFilterIconForFilter(std::type_index filterType, int32_t value) const;
    // Likewise the label key; empty for another type.
    std::string GetLableTextKeyForFilter(std::type_index filterType, int32_t value) const;
    // The toggles of the card type, rarity and ammunition filters, each
    // enumeration's values in declaration order, where a record is present.
    std::vector<FilterToggle> GetFilterToggles() const;

private:
    DeckEditorAssets _assets{"ArmorsDeckEditorConfig"};
};

}  // namespace KorvaneClient

namespace korv::engine {
// Named by its resource path ("Configs/ArmorsDeckEditorConfig").
template <>
struct FieldCodec<Ref<KorvaneClient::ArmorsDeckEditorConfig>> : ResourceRefCodec<KorvaneClient::ArmorsDeckEditorConfig> {};
}  // namespace korv::engine
