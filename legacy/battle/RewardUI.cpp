/*
 * Turns a list of reward rows into what one cell displays: a count, a card, or rarity sprites.
 * Each cell has a type, and SetRewards adds up only the rows that fit it and hides the root when
 * nothing does. PrecalculatedRows can supply a second list that takes over once the challenge is
 * complete. SmallRewardsPanel feeds the same cells straight from a reward id.
 */
#include "legacy/battle/RewardUI.h"

#include <algorithm>
#include <cctype>

#include "account/AccountData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameUtilsTables.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/oldui/OldWidgets.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/UIGridCentered.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/UtilitesScene.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using ItemType = KorvaneServer::GameData::RewardType;

namespace {

// Ignores case, so "Big_CHEST_2" matches. The lambda takes an unsigned char because tolower is
// undefined for negative values.
bool HoldsChest(const std::string& questId) {
    std::string lower = questId;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("chest") != std::string::npos;
}

// The rewards table's type a cash cell counts; Cards and Bonus count none.
bool CountsCash(RewardUI::RewardType kind, ItemType row) {
    switch (kind) {
    case RewardUI::RewardType::Parts: return row == ItemType::Parts;
    case RewardUI::RewardType::ReviveRunes: return row == ItemType::ReviveRunes;
    case RewardUI::RewardType::CraftRunes: return row == ItemType::CraftRunes;
    case RewardUI::RewardType::Boosters: return row == ItemType::Boosters;
    default: return false;
    }
}

}  // namespace

void RewardUI::RegisterType() {
    using R = RewardUI;
    engine::ComponentTypes::Register<R>("OldToolkit.RewardUI")
        .Field("type", &R::type)
        .Field("root", &R::root)
        .Field("valueLabel", &R::valueLabel)
        .Field("cardRarity", &R::cardRarity)
        .Field("cardRarityBack", &R::cardRarityBack)
        .Field("rarityBackSpriteNames", &R::rarityBackSpriteNames)
        .Field("raritySpritePrefix", &R::raritySpritePrefix)
        .Field("cardUIPrefab", &R::cardUIPrefab)
        .Field("fixedCardRarity", &R::fixedCardRarity)
        .Field("cardRarityIndex", &R::cardRarityIndex);
}

// The result points into the caller's storage and holds only until that is refilled or destroyed.
// Null stands for no manager, no account or no rows, and makes SetRewards use the ordinary list.
const RewardUI::Rewards* RewardUI::PrecalculatedRows(const KorvaneServer::QuestEvents::QuestEventManager* manager,
                                                     int32_t challengeId, Rewards& storage) {
    const auto* account = KorvaneServer::ServerRequest::account();
    if (!manager || !account) return nullptr;
    storage = manager->GetPrecalculatedChallengeRewardsForUserAndChallenge(account->id, challengeId);
    return storage.empty() ? nullptr : &storage;
}

void RewardUI::CreateCardUI() {
    // A cell makes its card once and reuses it in later calls.
    if (!cardUIPrefab || _cardUI) return;
    engine::Transform* parent = root ? root->transform() : transform();
    CardUI* card = engine::World::Current().Instantiate(cardUIPrefab.get(), parent);
    UtilitesScene::ParentTo(card->gameObject(), parent);
    card->SetCanRotate(true);
    if (type == RewardType::Bonus) card->SetRageFireVisible(true);
    _cardUI = card;
}

CardUI* RewardUI::Card() const { return _cardUI.get(); }

void RewardUI::ClearCardUI() {
    // Hides only the image; the card object stays for the next SetRewards.
    if (_cardUI) _cardUI->HideCardImage();
}

void RewardUI::SetRewards(const Rewards* rewardsDB, bool isComplete, bool isReusable, const Rewards* precalcRewards) {
    CreateCardUI();
    // The precalculated rows replace the ordinary ones only after completion; before that the cell
    // shows the general offer.
    const Rewards* rows = precalcRewards && isComplete ? precalcRewards : rewardsDB;
    if (!rows) {
        if (root) root->SetActive(false);
        return;
    }
    int32_t count = 0;
    bool fromRange = false, chest = false;
    const CardData* card = nullptr;
    int32_t minRarity = 4;
    for (const RewardItemData& row : *rows) {
        // Tested ahead of the skips below, so a row that adds nothing itself still marks the list
        // as holding a chest from that point on.
        chest = chest || HoldsChest(row.questId);
        // Rows that depend on chance stay out of the count until the challenge is complete.
        if (row.IsHaveProbabity() && !isComplete) continue;
        // Cards already drawn are counted by Bonus cells alone, with the value as the card id. The
        // continue keeps them away from the tests below for the other types too.
        if (row.IsPrecalculatedRandom() && row.IsCard()) {
            if (type == RewardType::Bonus && row.value >= 1) {
                ++count;
                card = CardsDB::Get(row.value);
            }
            continue;
        }
        // Credits drop out of a completed challenge unless it can be earned again.
        const bool credits = type == RewardType::Credits && row.IsCredits() && (!isComplete || isReusable);
        if (credits || CountsCash(type, row.type)) {
            count += row.value;
            // One ranged row is enough for the plus sign: counted rows of 100 fixed and 50 ranged
            // give "150+".
            fromRange = fromRange || row.IsCashFromRange();
        } else if (type == RewardType::Cards && (chest || !isComplete || isReusable)) {
            if (row.type == ItemType::SpecificCard) {
                card = CardsDB::Get(row.value);
                ++count;
                // An id without a card is still counted but leaves the rarity alone.
                if (card) minRarity = std::min(minRarity, static_cast<int32_t>(card->rarity));
            } else if (row.type == ItemType::RandomCard) {
                minRarity = GameUtilsTables::GetMinimalCardRarity(row.value);
                // A cell fixed to one rarity counts only rows of that rarity: with cardRarityIndex
                // 3, a row whose minimal rarity is 2 adds nothing.
                if (!fixedCardRarity || minRarity == cardRarityIndex) ++count;
            }
        }
    }
    if (root) root->SetActive(count != 0);
    if (valueLabel) valueLabel->SetText(std::to_string(count) + (fromRange ? "+" : ""));
    // A known card is shown itself, so the rarity sprites are left untouched.
    if (_cardUI && card) {
        _cardUI->SetCard(card, true, true);
        return;
    }
    if (type != RewardType::Cards || count == 0 || !cardRarity || !cardRarityBack) return;
    // An index past the end of the list yields an empty name instead of an out-of-range read.
    auto backName = [this](size_t index) { return index < rarityBackSpriteNames.size() ? rarityBackSpriteNames[index] : std::string(); };
    if (chest && isComplete) {
        cardRarityBack->spriteName = backName(0);
        cardRarity->spriteName = raritySpritePrefix + "random";
    } else {
        // Rarity 3 takes back sprite 1, rarity 4 takes 2 and the others take 0, while the front
        // sprite is the prefix followed by the number, such as "3".
        cardRarityBack->spriteName = backName(minRarity == 3 ? 1 : minRarity == 4 ? 2 : 0);
        cardRarity->spriteName = raritySpritePrefix + std::to_string(minRarity);
    }
}

void SmallRewardsPanel::RegisterType() {
    engine::ComponentTypes::Register<SmallRewardsPanel>("OldToolkit.SmallRewardsPanel")
        .Field("rewardsContainers", &SmallRewardsPanel::rewardsContainers)
        .Field("rewardsUI", &SmallRewardsPanel::rewardsUI);
}

void SmallRewardsPanel::SetupRewards(int32_t rewardId) {
    // The table hands out pointers to rows, while SetRewards takes a list of values, so the rows
    // are copied; the list needs to last only for this call.
    RewardUI::Rewards rows;
    for (const RewardItemData* row : RewardsDB::GetRewards(rewardId)) rows.push_back(*row);
    // The cells are filled as for an open, one-time reward: chance rows are skipped, and credits
    // and cards count.
    for (const auto& cell : rewardsUI)
        if (cell) cell->SetRewards(&rows, false, false, nullptr);
    // Laid out last, when it is settled which cells are visible.
    for (const auto& grid : rewardsContainers)
        if (grid) grid->Reposition();
}
