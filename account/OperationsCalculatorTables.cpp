// OperationsCalculator: the prices and yields read from the design tables
// (cards, craft chances, double-card and save-card prices, in-app products and
// their rewards, level experience, rune settings, upgrade slots).

#include <cmath>
#include <string>

#include "account/OperationsCalculator.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "data/economy/InappsDB.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/DoubleCardDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/LevelExperienceDB.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/SaveCardDB.h"
#include "data/tables/UpgradeSlotsDB.h"

namespace KorvaneServer::GameData {

namespace {

using Rarity = CardData::Rarity;

// Builds a full price vector, one entry per currency up to CASH_TYPES, with a single slot filled.
// The index is not range checked here, so callers pass one of the INDEX_ constants.
std::vector<int32_t> OnlySlot(int index, int32_t amount) {
    std::vector<int32_t> cash(OperationsCalculator::CASH_TYPES, 0);
    cash[static_cast<size_t>(index)] = amount;
    return cash;
}

// The card of a non-zero id; a missing card throws KeyNotFoundException.
const CardData& RequireCard(int32_t cardId) {
    const CardData* card = CardsDB::Get(cardId);
    if (!card) throw korv::KeyNotFoundException("Requested card does not exits: " + std::to_string(cardId));
    return *card;
}

// 2 to the power of the card's rarity.
int64_t RarityFactor(const CardData& card) {
    const auto rarity = static_cast<int32_t>(card.rarity);
    // The bounds come before the shift because shifting by a negative or too large count is
    // undefined in C++. A rarity stored as 3 gives 1 << 3 = 8.
    if (rarity < static_cast<int32_t>(Rarity::Common) || rarity > static_cast<int32_t>(Rarity::Legendary))
        throw korv::InvalidDataException("Card " + std::to_string(card.id) + " has rarity " + std::to_string(rarity) +
                                         ", outside Common to Legendary");
    return int64_t{1} << rarity;
}

// A two-value account field such as lastCraftedCard: [card id, times doubled].
void CheckCardPair(const std::vector<int32_t>& pair, const char* field) {
    // Only a shorter vector is refused, as callers read entries 0 and 1 without a further check;
    // longer ones pass.
    if (pair.size() < 2)
        throw korv::IndexOutOfRangeException(std::string("The account's ") + field + " holds " +
                                             std::to_string(pair.size()) + " values, 2 needed");
}

}  // namespace

// The value of one card is 2^rarity * coefficient * (2q)^level, where q is the decrease percentage
// as a fraction. It is rounded per card and only then multiplied by count, so ten cards pay ten
// times the rounded value.
std::vector<int32_t> OperationsCalculator::GetDisassembleReward(int32_t cardId, int32_t count) {
    const CardData& card = RequireCard(cardId);
    if (card.HasCustomTag(CardData::CustomTag::UndisassemblableCard)) return std::vector<int32_t>(CASH_TYPES, 0);
    const int32_t level = card.level();
    // The division is done in single precision and widened afterwards: 70 gives about 0.69999999,
    // not 0.7. Dividing in double would change the power below and could move a result to another
    // multiple.
    const double q = static_cast<double>(static_cast<float>(GameParameters::disassembleCardCoeffDecrease) / 100.0f);
    const double v = std::pow(2.0, static_cast<double>(card.rarity)) * GameParameters::disassembleCardCoeff *
                     std::pow(2.0, level) * std::pow(q, level);
    // Rounded up to a whole multiple of 10 (5 for a card at the first level).
    const int64_t multiple = level > 0 ? 10 : 5;
    int64_t value = korv::ToInt32(v);
    const int64_t rest = value % multiple;
    // The remainder takes the sign of the value, so both branches round upwards: 43 leaves 3 and
    // gains 7 to become 50, while -43 leaves -3 and gains 3 to become -40.
    if (rest != 0) value += rest > 0 ? multiple - rest : -rest;
    // Rounding can pass the int32 maximum (2147483647 becomes 2147483650), which is why value is
    // 64 bits wide and is narrowed before the multiplication. The product is formed in 64 bits and
    // narrowed again.
    return OnlySlot(INDEX_PARTS, korv::WrapToInt32(korv::WrapToInt32(value) * static_cast<int64_t>(count)));
}

std::vector<int32_t> OperationsCalculator::GetUpgradeReward(const CardData& card, int32_t count) {
    // Widening count first keeps the product out of 32-bit overflow. Two cards with a coefficient
    // of 5 and a rarity value of 3 give 2 * 5 * 8 = 80 parts.
    const int64_t parts = static_cast<int64_t>(count) * GameParameters::upgradeCardCoeff * RarityFactor(card);
    return OnlySlot(INDEX_PARTS, korv::WrapToInt32(parts));
}

std::vector<int32_t> OperationsCalculator::GetUpgradeSlotCost(const UpgradeSlotData& slot) {
    return OnlySlot(INDEX_CREDITS, slot.price);
}

std::vector<int32_t> OperationsCalculator::GetCraftCost(AccountUtils::CraftLevel craftLevel, bool useCraftEnhancer) {
    const CraftChanceData* chances = CraftChancesDB::Get(static_cast<int32_t>(craftLevel));
    std::vector<int32_t> cost(CASH_TYPES, 0);
    switch (craftLevel) {
        case AccountUtils::CraftLevel::Level1: cost[INDEX_PARTS] = GameParameters::craft1Cost; break;
        case AccountUtils::CraftLevel::Level2: cost[INDEX_PARTS] = GameParameters::craft2Cost; break;
        case AccountUtils::CraftLevel::Level3: cost[INDEX_PARTS] = GameParameters::craft3Cost; break;
        case AccountUtils::CraftLevel::Level4: cost[INDEX_PARTS] = GameParameters::craft4Cost; break;
        default: break;
    }
    // The enhancer costs one PvP token, and only at a craft level whose table row has a chance to
    // fail; where failChance is 0, asking for it adds nothing to the cost.
    if (useCraftEnhancer && chances->failChance != 0) cost[INDEX_PVP_TOKENS] = 1;
    return cost;
}

// Finds the in-app product for doubling the last crafted card again. The first row in table order
// that fits the rarity, the times already doubled and the card level wins; all ranges include both
// ends. The result is 0 when the lookup yields no card or the table has no rows.
int32_t OperationsCalculator::GetDoubleCardInapp(const AccountData& account) {
    CheckCardPair(account.lastCraftedCard, "lastCraftedCard");
    const int32_t doubledTimes = account.lastCraftedCard[1];
    const CardData* card = CardsDB::Get(account.lastCraftedCard[0]);
    if (!card) return 0;
    const int32_t level = card->level();
    const DoubleCardData* last = nullptr;
    for (const DoubleCardData* row : DoubleCardDB::Iterator()) {
        if (row->rarity == card->rarity && row->minIndex <= doubledTimes && doubledTimes <= row->maxIndex &&
            row->minCardLevel <= level && level <= row->maxCardLevel)
            return row->product;
        // Every row that does not fit is remembered, whatever its rarity, so with no match the
        // product of the table's final row is returned.
        last = row;
    }
    return last ? last->product : 0;
}

std::vector<int32_t> OperationsCalculator::GetBrokenCardSaveCost(const AccountData& account, int32_t cardId,
                                                                 int32_t tryIndex, int32_t& successChance,
                                                                 int32_t& product) {
    // Cleared first, so the early return and the rarities without a save product both report 0.
    // For card id 0 successChance is not written, and the caller's value stays in it.
    product = 0;
    const int32_t group = AccountUtils::GetAccountABTestGroup(&account);
    if (cardId == 0) return std::vector<int32_t>(CASH_TYPES, 0);
    if (SaveCardDB::Count() == 0)
        throw korv::InvalidDataException("SaveCardDB is empty: there is no price for saving a broken card");
    // A group without rows of its own falls back to the rows of all groups. This also guarantees
    // that the loop below accepts at least one row, so chosen is set when it is read.
    bool groupHasRows = false;
    for (const SaveCardData* row : SaveCardDB::Iterator()) groupHasRows = groupHasRows || row->abTestGroup == group;
    const SaveCardData* chosen = nullptr;
    for (const SaveCardData* row : SaveCardDB::Iterator()) {
        if (groupHasRows && row->abTestGroup != group) continue;
        chosen = row;
        // Without an exact match the last accepted row stays chosen: with tries 0, 1 and 2 in the
        // table, try 5 is priced like try 2.
        if (row->tryIndex == tryIndex) break;
    }
    int32_t price = 0;
    switch (RequireCard(cardId).rarity) {
        case Rarity::Legendary:
            price = chosen->lCardCost;
            product = GameParameters::saveLegendaryCardProduct;
            break;
        case Rarity::Epic:
            price = chosen->eCardCost;
            product = GameParameters::saveEpicCardProduct;
            break;
        default: break;
    }
    successChance = chosen->successChance;
    return OnlySlot(INDEX_ENERGY, price);
}

bool OperationsCalculator::IsBrokenCardCanBeSaved(const AccountData* account, int32_t cardId) {
    // A null account skips the account's own switch, leaving the answer to the card's rarity
    // alone.
    if (account && !account->canSaveCards) return false;
    const CardData* card = CardsDB::Get(cardId);
    return card && (card->rarity == Rarity::Epic || card->rarity == Rarity::Legendary);
}

std::vector<int32_t> OperationsCalculator::GetCashPack(const std::string& product) {
    const InappData* inapp = InappsDB::Get(product);
    if (!inapp) throw korv::KeyNotFoundException("In-app product not found in InappsDB: " + product);
    std::vector<int32_t> cash(CASH_TYPES, 0);
    for (const RewardItemData* item : RewardsDB::TryGetRewards(inapp->rewardId)) {
        const int32_t slot = item->GetCashIndex();
        // A negative index marks a reward with no currency slot, which is left out. Rewards for
        // the same slot add up: 100 and 50 give 150.
        if (slot >= 0) cash[static_cast<size_t>(slot)] = korv::AddWrapped(cash[static_cast<size_t>(slot)], item->value);
    }
    return cash;
}

int32_t OperationsCalculator::GetHeroXpToNextLevel(int32_t level) {
    return LevelExperienceDB::GetExperienceToLevelUp(level);
}

int32_t OperationsCalculator::GetRuneCost(int32_t rune) {
    const CraftRunesSettingsData* settings = CraftRunesSettingsDB::GetRuneById(rune);
    // The -1 tells a rune without settings apart from one whose price is 0.
    return settings ? settings->price : -1;
}

}  // namespace KorvaneServer::GameData
