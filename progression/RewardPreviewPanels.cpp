/*
 * Turns the rows of a reward group into a preview, either as elements that each sum one kind or as
 * a list of cells. An element's SetRewards walks the rows once, gathering a total, the top of a
 * range, a card and a rarity, and then sets its visibility, label and picture from them.
 * SmallRewardsPanel hands one set of rows to all its elements, as a quest that is neither complete
 * nor reusable. RewardPanelUI works from ordered items instead and makes one clickable cell for
 * each kind it does not skip.
 */
#include "progression/RewardPreviewPanels.h"

#include <algorithm>
#include <optional>
#include <cctype>

#include "account/AccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/TextFormat.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameUtilsTables.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "progression/RewardContainerUI.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::RewardItemData;
using ItemType = KorvaneServer::GameData::RewardType;

namespace {

// Only the id is lowered, so the word must be passed in lower case: "Main_03" holds "main", but a
// search for "Main" would find nothing.
bool NameHolds(const std::string& questId, const char* word) {
    std::string lower = questId;
    // The cast to unsigned char matters, since tolower is undefined for a negative char other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

// The row type an element of a cash kind sums; none for the other kinds.
std::optional<ItemType> CashRowOf(RewardElement::RewardType kind) {
    // The element's kinds and the table's row types are separate enums, so they are matched case
    // by case and not by a cast of the number.
    switch (kind) {
    case RewardElement::RewardType::Credits: return ItemType::Credits;
    case RewardElement::RewardType::Parts: return ItemType::Parts;
    case RewardElement::RewardType::ReviveRunes: return ItemType::ReviveRunes;
    case RewardElement::RewardType::CraftRunes: return ItemType::CraftRunes;
    case RewardElement::RewardType::Boosters: return ItemType::Boosters;
    default: return std::nullopt;
    }
}

// Outside the cash kinds valueMax is a number of copies, and zero or less still means one: a row
// with valueMax 3 counts 3, one with valueMax 0 counts 1.
int32_t CountOf(const RewardItemData& row) { return std::max(row.valueMax, 1); }

}  // namespace

// ---- RewardElement ----

void RewardElement::RegisterType() {
    using E = RewardElement;
    engine::ComponentTypes::Register<E>("RewardElement")
        .Field("_type", &E::_type)
        .Field("_valueLabel", &E::_valueLabel)
        .Field("_cardRarity", &E::_cardRarity)
        .Field("_cardRarityBack", &E::_cardRarityBack)
        .Field("_rarityBackSprites", &E::_rarityBackSprites)
        .Field("_rarityIcons", &E::_rarityIcons)
        .Field("_randomRarityIcon", &E::_randomRarityIcon)
        .Field("_cardUIPrefab", &E::_cardUIPrefab)
        .Field("_cardContainer", &E::_cardContainer)
        .Field("_fixedCardRarity", &E::_fixedCardRarity)
        .Field("_cardRarityIndex", &E::_cardRarityIndex)
        .Field("_isSmallImage", &E::_isSmallImage)
        .Field("_showMaxValue", &E::_showMaxValue);
}

// Runs at the start of each SetRewards but builds the widget only once, as a set _cardUI ends it
// early. Without a prefab there is no widget, and ShowPicture then falls back to the rarity
// images.
void RewardElement::CreateCardUI() {
    const CardUI* prefab = _cardUIPrefab.get();
    if (!prefab || _cardUI.get()) return;
    CardUI* card = engine::World::Current().Instantiate(prefab);
    engine::RectTransform* container = _cardContainer.get();
    UtilitesScene::ParentTo(card->gameObject(), container ? container->transform() : transform());
    card->SetCanRotate(true);
    if (_type == RewardType::Bonus) card->SetRageFireVisible(true);
    _cardUI = card;
}

CardUI* RewardElement::Card() const { return _cardUI.get(); }

// The widget itself stays, so a later SetRewards can put a new card on it without creating
// another.
void RewardElement::ClearCardUI() {
    if (CardUI* card = _cardUI.get()) card->HideCardImage();
}

void RewardElement::SetRewards(const Rewards& rewardsDB, bool isComplete, bool isReusable,
                               const Rewards* precalcRewards) {
    CreateCardUI();
    const Rewards& rows = precalcRewards && isComplete ? *precalcRewards : rewardsDB;
    // No rows means nothing to sum, so the element hides and leaves its label and picture as they
    // were. A later call with a total other than zero activates it again.
    if (rows.empty()) {
        UIUtils::SetActive(gameObject(), false);
        return;
    }
    // Closed means complete and not reusable. Credits, boosters, lootboxes and runes then add
    // nothing, so an element of such a kind ends with total 0 and hides.
    const bool open = !isComplete || isReusable;
    const std::optional<ItemType> cashRow = CashRowOf(_type);
    int32_t total = 0, rangeMax = 0, lowestRarity = 4;
    bool plus = false, chest = false, main = false;
    const CardData* card = nullptr;
    for (const RewardItemData& row : rows) {
        // Both flags are read before any row is skipped, so a row that adds nothing itself can
        // still mark the group. Once set they hold for the rows after it, which makes the row
        // order count.
        chest = chest || NameHolds(row.questId, "chest");
        main = main || NameHolds(row.questId, "main");
        if (row.IsHaveProbabity() && !isComplete) continue;
        // Cards drawn in advance belong to the Bonus element alone, where value is the card's id
        // and ids below 1 are passed over. The continue keeps them out of the Cards total, and no
        // other branch below counts anything for a Bonus element.
        if (row.IsCard() && row.IsPrecalculatedRandom()) {
            if (_type == RewardType::Bonus && row.value >= 1) {
                card = CardsDB::Get(row.value);
                total += CountOf(row);
            }
            continue;
        }
        if (cashRow) {
            // ReviveRunes and CraftRunes count even when the group is closed, and Parts do so once
            // a "main" row has been met. Credits and Boosters need an open group.
            const bool counted = row.type == *cashRow &&
                                 (open || _type == RewardType::ReviveRunes || _type == RewardType::CraftRunes ||
                                  (_type == RewardType::Parts && main));
            if (!counted) continue;
            total += row.value;
            // For cash valueMax is the upper end of an amount. A single row with value 100 and
            // valueMax 300 reads "100 - 300" with _showMaxValue and "100+" without it; with
            // valueMax 0 it reads "100" either way.
            if (_showMaxValue) {
                plus = false;
                if (row.valueMax > rangeMax && row.valueMax > row.value) rangeMax = row.valueMax;
            } else {
                plus = row.valueMax >= 0 && row.valueMax >= row.value;
            }
        } else if (_type == RewardType::Lootbox || _type == RewardType::Runes) {
            const ItemType counted = _type == RewardType::Lootbox ? ItemType::Lootbox : ItemType::Runes;
            // The row's value plays no part in the sum here; only the number of copies does.
            if (row.type == counted && open) total += CountOf(row);
        } else if (_type == RewardType::Cards) {
            // A completed group with a chest row starts from one, so the element stays visible
            // even if no row names a card that passes the rarity filter.
            if (isComplete && chest) total = 1;
            if (isComplete && !chest && !isReusable) continue;
            if (row.type == ItemType::SpecificCard) {
                const CardData* specific = CardsDB::Get(row.value);
                if (_fixedCardRarity && static_cast<int32_t>(specific->rarity) != _cardRarityIndex) continue;
                total += CountOf(row);
                lowestRarity = std::min(lowestRarity, static_cast<int32_t>(specific->rarity));
                card = specific;
            } else if (row.type == ItemType::RandomCard) {
                // A random card has no id to picture, so only its minimal rarity is taken. With no
                // specific card in the group, card stays null and ShowPicture uses the rarity
                // icon.
                const int32_t rarity = GameUtilsTables::GetMinimalCardRarity(row.value);
                if (_fixedCardRarity && rarity != _cardRarityIndex) continue;
                lowestRarity = rarity;
                total += CountOf(row);
            }
        }
    }
    // Also switches an element back on that an earlier call had hidden.
    UIUtils::SetActive(gameObject(), total != 0);
    if (engine::Text* label = _valueLabel.get()) {
        label->SetText(_showMaxValue && total < rangeMax ? korv::Format("{0} - {1}", total, rangeMax)
                                                        : korv::Format("{0}{1}", total, plus ? "+" : ""));
    }
    ShowPicture(card, total, lowestRarity, isComplete && chest);
}

// A known card on an existing widget wins over everything else. Otherwise only a Cards element
// with a total and a rarity image gets a picture, either the random icon of a completed chest or
// the icon for the rarity found.
void RewardElement::ShowPicture(const CardData* card, int32_t total, int32_t lowestRarity, bool randomChestCard) {
    if (CardUI* widget = _cardUI.get(); card && widget) {
        widget->SetCard(card, true, true);
        return;
    }
    engine::Image* rarity = _cardRarity.get();
    if (_type != RewardType::Cards || total == 0 || !rarity) return;
    engine::Image* back = _cardRarityBack.get();
    if (randomChestCard) {
        if (back)
            if (const IndexedSprite* entry = FindKeyed(_rarityBackSprites, 0)) back->sprite = entry->Sprite;
        rarity->sprite = _randomRarityIcon;
        return;
    }
    // A rarity without an entry in the list leaves the sprite that was there before.
    if (const IndexedSprite* entry = FindKeyed(_rarityIcons, lowestRarity)) rarity->sprite = entry->Sprite;
    if (back)
        if (const IndexedSprite* entry = FindKeyed(_rarityBackSprites, lowestRarity)) back->sprite = entry->Sprite;
}

// ---- SmallRewardsPanel ----

void SmallRewardsPanel::RegisterType() {
    engine::ComponentTypes::Register<SmallRewardsPanel>("SmallRewardsPanel").Field("_rewardsUI", &SmallRewardsPanel::_rewardsUI);
}

void SmallRewardsPanel::SetupRewards(int rewardId) {
    RewardElement::Rewards rows;
    // The table hands out pointers while SetRewards takes rows by value in a vector, so they are
    // copied once here and shared by all elements.
    for (const RewardItemData* row : KorvaneServer::GameData::RewardsDB::GetRewards(rewardId)) rows.push_back(*row);
    for (const auto& element : _rewardsUI)
        if (RewardElement* e = element.get()) e->SetRewards(rows, false, false, nullptr);
}

// ---- RewardPanelUI ----

void RewardPanelUI::RegisterType() {
    engine::ComponentTypes::Register<RewardPanelUI>("RewardPanelUI")
        .Field("_rewardContainerPrefab", &RewardPanelUI::_rewardContainerPrefab)
        .Field("_rewardsPanel", &RewardPanelUI::_rewardsPanel);
}

// The result is a sort key. Listed kinds take 0 to 10, and the offset of 11 puts the rest behind
// them in the order of their enum numbers: a kind numbered 20 gets 31.
int32_t RewardPanelUI::OrderRewardFunction(const RewardData& rewardData) {
    switch (rewardData.RewardType) {
    case ItemType::BattlePassLevels: return 0;
    case ItemType::BattlePassPoints: return 1;
    case ItemType::Armor: return 2;
    case ItemType::Mate: return 3;
    case ItemType::Credits: return 4;
    case ItemType::Parts: return 5;
    case ItemType::Boosters: return 6;
    case ItemType::Runes: return 7;
    case ItemType::Lootbox: return 8;
    case ItemType::RandomCard: return 9;
    case ItemType::SpecificCard: return 10;
    default: return static_cast<int32_t>(rewardData.RewardType) + 11;
    }
}

// With no signed-in account the panel is left as it is. The unnamed flag has no effect.
void RewardPanelUI::SetupOrderedReward(int32_t rewardId, bool) {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!account) return;
    SetupReward(GameUtilsAccount::GetPreviewOrderedReward(rewardId, *account, &RewardPanelUI::OrderRewardFunction)
                    .OrderedRewards);
}

void RewardPanelUI::SetupReward(const std::vector<RewardData>& orderedRewards) {
    const RewardContainerUI* prefab = _rewardContainerPrefab.get();
    if (!prefab) return;
    for (const RewardData& item : orderedRewards) {
        // These kinds are passed over before a cell is made, so they leave no gap in the panel.
        switch (item.RewardType) {
        case ItemType::CraftGroup:
        case ItemType::ChallengeCompleted:
        case ItemType::Reward:
        case ItemType::Skulls:
        case ItemType::AlternateReward:
        case ItemType::BattlePassTempBoost: continue;
        default: break;
        }
        RewardContainerUI* cell = engine::World::Current().Instantiate(prefab);
        engine::RectTransform* panel = _rewardsPanel.get();
        UtilitesScene::ParentTo(cell->gameObject(), panel ? panel->transform() : transform());
        cell->SetupByReward(item.Value, item.Amount, item.RewardType);
        // The cell is new, so its button gets this listener once and no earlier ones need
        // removing.
        if (engine::Button* button = cell->Button()) button->onClick.AddListener([cell] { cell->ShowDetails(); });
        _rewardContainers.emplace_back(cell);
    }
}

}  // namespace KorvaneCommon::UI
