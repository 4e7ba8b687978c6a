// The cards and crafting family: a craft in the forge, a broken card saved, a
// booster opened, shards merged into cards, copies upgraded or disassembled,
// upgrades chosen and upgrade slots unlocked.

#include "account/AccountUtils.h"
#include "account/CraftUtils.h"
#include "account/OperationsCalculator.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"
#include "protocol/messages/operations/CraftCardRequest.h"
#include "protocol/messages/operations/DisassembleCardRequest.h"
#include "protocol/messages/operations/LogSaveCardRequest.h"
#include "protocol/messages/operations/MergeShardsRequest.h"
#include "protocol/messages/operations/OpenBoosterRequest.h"
#include "protocol/messages/operations/SaveCardRequest.h"
#include "protocol/messages/operations/SelectUpgradesRequest.h"
#include "protocol/messages/operations/UnlockUpgradeSlotRequest.h"
#include "protocol/messages/operations/UpgradeCardsRequest.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/messages/responses/DisassembleCardsResponse.h"
#include "protocol/messages/responses/MergeShardsResponse.h"
#include "protocol/messages/responses/OpenBoosterResponse.h"
#include "protocol/messages/responses/SaveCardResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using GameData::AccountData;
using GameData::AccountUtils;
using GameData::CashOperationType;
using GameData::OperationsCalculator;
using namespace Operations;

namespace {

// An account without the card has no entry, which counts as 0 copies.
int32_t OwnedCopies(const AccountData& account, int32_t cardId) {
    const AccountData::AccountCard* owned = account.cardsOwned.Find(cardId);
    return owned ? owned->count : 0;
}

// The forge's price of the runes used: each rune with a price of its own.
korv::Dictionary<int32_t, int32_t> RunePrices(const std::vector<int32_t>& runes) {
    korv::Dictionary<int32_t, int32_t> prices;
    for (int32_t rune : runes) {
        const int32_t price = OperationsCalculator::GetRuneCost(rune);
        // A rune of negative cost gets no entry, and so no part in the check or the charge that
        // CraftCard makes from this table.
        if (price >= 0 && !prices.ContainsKey(rune)) prices.Add(rune, price);
    }
    return prices;
}

// The card is crafted before the runes are spent: the craft reads the runes the account holds.
Answer CraftCard(ServiceContext& context, const CraftCardRequest& request) {
    const int32_t level = static_cast<int32_t>(request.craftLevel);
    // Compared as a number, so that a value outside the enumerators is caught too. Booster itself
    // is shut out here; OpenBooster crafts at that level.
    if (level < 0 || level >= static_cast<int32_t>(AccountUtils::CraftLevel::Booster))
        Refuse("Not a craft level of the forge: " + std::to_string(level));
    const std::vector<int32_t> runes = request.usedRunes.value_or(korv::List<int32_t>());
    const std::vector<int32_t> price = OperationsCalculator::GetCraftCost(request.craftLevel, request.useCraftEnhancer);
    const korv::Dictionary<int32_t, int32_t> runePrices = RunePrices(runes);
    if (!context.account.HasEnoughCash(price)) Refuse("Not enough cash for the craft");
    if (!context.account.HasEnoughRunes(runePrices)) Refuse("Not enough runes for the craft");
    // saveCard holds the broken card's id and the index of the next try. It is cleared only after
    // the checks above, so a refused craft keeps the earlier broken card, while one that goes
    // ahead gives it up even if it succeeds.
    context.account.saveCard = {0, 0};
    bool success = true;
    // success comes back through the reference. On a failure cardId names the card that broke,
    // which the response and saveCard still need.
    const int32_t cardId = CraftCardRequest::GetCard(context.account, request.craftLevel, runes, success);
    // Cash and runes are taken for a failed craft as well. Both balances were checked before the
    // draw, so a craft the account cannot pay for is refused before it has a result.
    Charge(context, price, CashOperationType::CraftCard);
    context.account.ChargeRunes(runePrices);
    if (success) {
        AccountUtils::AddAccountCard(context.account, cardId, 1, CashOperationType::CraftCard);
        context.account.lastCraftedCard = {cardId, 0};
    } else if (OperationsCalculator::IsBrokenCardCanBeSaved(&context.account, cardId)) {
        // Try index 0 makes SaveCard ask the price of the first try.
        context.account.saveCard = {cardId, 0};
    }
    return std::make_unique<CraftCardResponse>(cardId, success);
}

// The broken card of the last craft, saved at the price of its try: it comes
// out by the save row's chance; a failed try raises the try index, so that the
// next try costs the next row's price.
Answer SaveCard(ServiceContext& context, const SaveCardRequest&) {
    const int32_t cardId = context.account.saveCard.at(0);
    const int32_t tryIndex = context.account.saveCard.at(1);
    if (cardId <= 0) Refuse("No broken card to save");
    CardOf(cardId);
    int32_t chance = 0;
    int32_t product = 0;
    // The call also fills chance, through a reference, for the same card and try index as the
    // price, so it has to come before the roll.
    const std::vector<int32_t> price =
        OperationsCalculator::GetBrokenCardSaveCost(context.account, cardId, tryIndex, chance, product);
    if (!context.account.HasEnoughCash(price)) Refuse("Not enough cash to save the card");
    // Paid before the roll, so a failed try costs as much as a successful one.
    Charge(context, price, CashOperationType::SaveCard);
    // The comparison is strict: with a chance of 30 a roll of 29 saves the card and 30 does not. A
    // success clears saveCard, so the same broken card cannot be saved twice.
    if (::GameUtilsAccount::Random(100) < chance) {
        AccountUtils::AddAccountCard(context.account, cardId, 1, CashOperationType::SaveCard);
        context.account.saveCard = {0, 0};
        return std::make_unique<SaveCardResponse>(true, tryIndex);
    }
    // After a failure at index 0 the account holds index 1, and the response carries that 1 too,
    // the try to come; a success answers the index just used.
    context.account.saveCard = {cardId, tryIndex + 1};
    return std::make_unique<SaveCardResponse>(false, tryIndex + 1);
}

// A save that the client reports (one bought with real money among them); nothing changes.
Answer LogSaveCard(ServiceContext&, const LogSaveCardRequest& request) {
    CardOf(request.cardId);
    return Plain(OperationCodes::LogSaveCard);
}

// Every full set of a card's shards makes one copy of it.
Answer MergeShards(ServiceContext& context, const MergeShardsRequest& request) {
    CardOf(request.cardId);
    const int32_t perCard = GameParameters::shardsToForge;
    // Keeps the division below from dividing by zero.
    if (perCard < 1) Refuse("No shards make a card");
    int32_t* shards = context.account.shards.Find(request.cardId);
    // Whole sets only: 25 shards at 10 a card make 2 copies and leave 5. A card without a shard
    // entry gives a count of 0, so the refusal below also keeps a null pointer from the
    // subtraction.
    const int32_t count = shards ? *shards / perCard : 0;
    if (count < 1)
        Refuse("Card " + std::to_string(request.cardId) + ": " + std::to_string(shards ? *shards : 0) +
               " shards, a card takes " + std::to_string(perCard));
    *shards -= count * perCard;
    AccountUtils::AddAccountCard(context.account, request.cardId, count, CashOperationType::CraftCard);
    auto response = std::make_unique<MergeShardsResponse>();
    response->cardId = request.cardId;
    response->count = count;
    return response;
}

// The last card may not be common when every card before it is.
Answer OpenBooster(ServiceContext& context, const OpenBoosterRequest&) {
    Charge(context, OperationsCalculator::GetOpenBoosterPrice(), CashOperationType::Booster);
    std::vector<int32_t> cardIds;
    bool allCommon = true;
    const int32_t count = GameParameters::boosterCardsCount;
    for (int32_t i = 0; i < count; ++i) {
        // The flag can be true for the last draw alone, and only if no earlier card broke the run:
        // in a booster of 5, the fifth draw gets it when the first four were common. A booster of
        // one card gets it at once, as allCommon starts true.
        const int32_t cardId = GameData::CraftUtils::CraftCard(static_cast<int32_t>(AccountUtils::CraftLevel::Booster),
                                                                context.account, i == count - 1 && allCommon, {}, true);
        if (CardOf(cardId).rarity != GameData::CardData::Rarity::Common) allCommon = false;
        cardIds.push_back(cardId);
    }
    AccountUtils::CardsMap cards;
    // Repeats are gathered into counts: draws of 7, 7 and 9 become 7 twice and 9 once. The
    // response keeps the single ids in the order drawn.
    for (int32_t cardId : cardIds) cards.Set(cardId, (cards.ContainsKey(cardId) ? cards.At(cardId) : 0) + 1);
    AccountUtils::AddAccountCards(context.account, cards);
    return std::make_unique<OpenBoosterResponse>(std::move(cardIds));
}

// Two copies make one copy of the next card; the copies go first, so that a card
// that cannot give them up (or is in decks, unless the check is skipped) is refused.
Answer UpgradeCards(ServiceContext& context, const UpgradeCardsRequest& request) {
    const GameData::CardData& card = CardOf(request.cardId);
    if (!card.IsUpgradable()) Refuse("Card " + std::to_string(request.cardId) + " has no next level");
    // Each upgrade takes two copies, so an owner of 5 can ask for 2. The bound also keeps 2 *
    // count below from overflowing, as it is at most the copies owned.
    if (request.count < 1 || request.count > OwnedCopies(context.account, request.cardId) / 2)
        Refuse("Card " + std::to_string(request.cardId) + ": " + std::to_string(request.count) +
               " upgrades asked, the account owns " + std::to_string(OwnedCopies(context.account, request.cardId)) +
               " copies");
    const int32_t copies = 2 * request.count;
    if (AccountUtils::RemoveAccountCards(context.account, request.cardId, copies, request.cardsUseCheckIsSkipped) != copies)
        Refuse("Card " + std::to_string(request.cardId) + " cannot be upgraded");
    AccountUtils::AddAccountCard(context.account, card.greaterCardId, request.count, CashOperationType::UpgradeCards);
    return Plain(OperationCodes::UpgradeCards);
}

Answer DisassembleCard(ServiceContext& context, const DisassembleCardRequest& request) {
    CardOf(request.cardId);
    const int32_t owned = OwnedCopies(context.account, request.cardId);
    if (request.count < 1 || request.count > owned)
        Refuse("Card " + std::to_string(request.cardId) + ": " + std::to_string(request.count) +
               " copies to disassemble, the account owns " + std::to_string(owned));
    // From here on the number removed counts, not the number asked: if 2 of 3 go, the answer says
    // 2 and the reward is for 2. UpgradeCards, in contrast, insists on the full number.
    const int32_t removed =
        AccountUtils::RemoveAccountCards(context.account, request.cardId, request.count, request.cardsUseCheckIsSkipped);
    if (removed < 1) Refuse("Card " + std::to_string(request.cardId) + " cannot be disassembled");
    auto response = std::make_unique<DisassembleCardsResponse>();
    response->CardId = request.cardId;
    response->Amount = removed;
    response->RewardedCash = OperationsCalculator::GetDisassembleReward(request.cardId, removed);
    context.account.AddCash(response->RewardedCash, CashOperationType::DisassembleCard, -1);
    return response;
}

Answer SelectUpgrades(ServiceContext& context, const SelectUpgradesRequest& request) {
    // All ids are looked up before any is applied, so one unknown id leaves the earlier choice as
    // it was.
    for (int32_t id : request.upgradesIds)
        if (!GameData::UpgradesDB::TryGet(id)) Refuse("Unknown upgrade: " + std::to_string(id));
    AccountUtils::ApplyUpgrades(context.account, request.upgradesIds);
    return Plain(OperationCodes::SelectUpgrades);
}

Answer UnlockUpgradeSlot(ServiceContext& context, const UnlockUpgradeSlotRequest& request) {
    const GameData::UpgradeSlotData* slot = GameData::UpgradeSlotsDB::Get(request.targetType, request.slotIndex);
    // The checks lean on their order: slot and upgrade are pointers that may be null, and the
    // lines below can read through them only because Refuse does not return.
    if (!slot) Refuse("No upgrade slot " + std::to_string(request.slotIndex) + " for that target");
    const GameData::UpgradeData* upgrade = GameData::UpgradesDB::TryGet(request.upgradeId);
    // An upgrade that exists but belongs to another target or slot index is refused, so the slot
    // opens only with an upgrade made for it.
    if (!upgrade || upgrade->targetType != request.targetType || upgrade->slotIndex != request.slotIndex)
        Refuse("Upgrade " + std::to_string(request.upgradeId) + " is not of that slot");
    if (!context.account.IsSuitable(*slot, request.targetType)) Refuse("The slot's level is not reached");
    if (!context.account.HasEnoughCash(OperationsCalculator::GetUpgradeSlotCost(*slot)))
        Refuse("Not enough cash for the upgrade slot");
    AccountUtils::UnlockUpgradeSlot(context.account, request.targetType, request.slotIndex, request.upgradeId);
    return Plain(OperationCodes::UnlockUpgradeSlot);
}

}  // namespace

// Ties the operation codes to the handlers above, which are local to this file and reached through
// this table alone. A new handler must be added here to answer.
void AddCardAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::CraftCards, &CraftCard);
    handlers.Add(OperationCodes::OpenBooster, &OpenBooster);
    handlers.Add(OperationCodes::SaveCard, &SaveCard);
    handlers.Add(OperationCodes::LogSaveCard, &LogSaveCard);
    handlers.Add(OperationCodes::ShardsMerge, &MergeShards);
    handlers.Add(OperationCodes::UpgradeCards, &UpgradeCards);
    handlers.Add(OperationCodes::DisassembleCard, &DisassembleCard);
    handlers.Add(OperationCodes::SelectUpgrades, &SelectUpgrades);
    handlers.Add(OperationCodes::UnlockUpgradeSlot, &UnlockUpgradeSlot);
}

}  // namespace KorvaneServer::Service
