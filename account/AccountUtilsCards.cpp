// Adding, removing and upgrading the cards an account owns, its shards, the
// checks that an armour can still fill a deck, and replacing upgrades.

#include <algorithm>
#include <limits>
#include <string>

#include "account/AccountUtils.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UpgradesDB.h"

namespace KorvaneServer::GameData {

namespace {

// Changes the cards, shards and upgrades of an account in memory and reports each change through
// optional hooks; the short overloads pass empty ones. Removal comes in two forms:
// RemoveAccountCards refuses to touch copies in use unless told to skip that check, while
// RemoveAccountCards2 takes them out of the decks and returns the deck edits. UpgradeCard and
// UpgradeCard2 build on one form each, trading two copies for one of the next card. CanUpgradeCard
// and CanDisassembleCard change nothing and only test whether the unlocked armours could still
// fill a deck.
AccountData::AccountCard& OwnedCard(AccountData& account, int32_t cardId) {
    AccountData::AccountCard* owned = account.cardsOwned.Find(cardId);
    if (!owned) throw korv::KeyNotFoundException("Card not owned: " + std::to_string(cardId));
    return *owned;
}

// Refuses what RemoveAccountCards would refuse, before anything changes. True
// when copies would be removed at all (the card can be disassembled).
bool CheckRemovable(const AccountData& account, const CardData& card, int32_t count, bool cardsUseCheckIsSkipped) {
    if (card.HasCustomTag(CardData::CustomTag::UndisassemblableCard)) return false;
    const AccountData::AccountCard* owned = account.cardsOwned.Find(card.id);
    if (!owned) throw korv::KeyNotFoundException("Card not owned: " + std::to_string(card.id));
    // Widened to 64 bits so that the subtraction cannot overflow for an extreme count.
    if (static_cast<int64_t>(owned->count) - count < account.HowManyCardsUsed(card.id) && !cardsUseCheckIsSkipped)
        throw korv::InvalidOperationException("Not enough unused cards!");
    return true;
}

// A count of copies to take away must not be negative: taking away a negative
// count would hand out copies.
void CheckCountNotNegative(int32_t count) {
    if (count < 0) throw korv::ArgumentOutOfRangeException("Negative card count: " + std::to_string(count));
}

// An upgrade takes two copies for each one it makes.
void CheckUpgradeCount(int32_t count) {
    CheckCountNotNegative(count);
    if (count > std::numeric_limits<int32_t>::max() / 2)
        throw korv::ArgumentOutOfRangeException("Card count too large to upgrade: " + std::to_string(count));
}

// The next card of the upgrade chain; a card without one cannot be upgraded.
int32_t NextCardOf(const CardData& card) {
    if (card.greaterCardId == 0)
        throw korv::InvalidOperationException("Card " + std::to_string(card.id) + " has no greater card to upgrade to");
    return card.greaterCardId;
}

}  // namespace

// Raises the count of cards already owned and creates records for the rest, then calls the hook
// once for the whole batch with the two groups kept apart. The hook sees the new totals, because
// it runs after the account has changed.
void AccountUtils::AddAccountCards(AccountData& account, const CardsMap& cards,
                                   const CardsBatchHook& dbAddChangeAccountCards) {
    // Ids are collected instead of pointers because a later Add may move the records already
    // stored.
    std::vector<int32_t> addedIds;
    std::vector<int32_t> changedIds;
    for (const auto& [cardId, count] : cards) {
        if (AccountData::AccountCard* owned = account.cardsOwned.Find(cardId)) {
            owned->count += count;
            changedIds.push_back(cardId);
        } else {
            account.cardsOwned.Add(cardId, AccountData::AccountCard(cardId, count));
            addedIds.push_back(cardId);
        }
    }
    if (!dbAddChangeAccountCards) return;
    // Records are pointed at only once the map has stopped growing.
    std::vector<AccountData::AccountCard*> added;
    for (int32_t id : addedIds) added.push_back(&account.cardsOwned.At(id));
    std::vector<AccountData::AccountCard*> changed;
    for (int32_t id : changedIds) changed.push_back(&account.cardsOwned.At(id));
    dbAddChangeAccountCards(added, changed);
}

void AccountUtils::AddAccountCards(AccountData& account, const CardsMap& cards) {
    AddAccountCards(account, cards, nullptr);
}

// Calls one hook at most: the modify hook if the account already had shards of this card, the add
// hook if not. Both receive the amount added and not the new total, so 10 shards plus 5 reports 5.
// The operation type affects nothing but the log line.
void AccountUtils::AddAccountShards(AccountData& account, int32_t cardId, int32_t count,
                                    const ShardHook& dbModifyAccountShard, const ShardHook& dbAddAccountShard,
                                    std::optional<CashOperationType> operationType) {
    if (int32_t* shards = account.shards.Find(cardId)) {
        *shards += count;
        if (dbModifyAccountShard) dbModifyAccountShard(cardId, count);
    } else {
        account.shards.Add(cardId, count);
        if (dbAddAccountShard) dbAddAccountShard(cardId, count);
    }
    if (operationType)
        Log::Debug("Shard added: account: " + std::to_string(account.id) + "; card_id: " + std::to_string(cardId) +
                   "; count: " + std::to_string(count) + "; operation: " + korv::EnumToString(*operationType));
}

void AccountUtils::AddAccountShards(AccountData& account, int32_t cardId, int32_t count,
                                    std::optional<CashOperationType> operationType) {
    AddAccountShards(account, cardId, count, nullptr, nullptr, operationType);
}

int32_t AccountUtils::RemoveAccountCards(AccountData& account, int32_t cardId, int32_t count,
                                         const CardHook& dbModifyAccountCard, bool cardsUseCheckIsSkipped) {
    // Runs before the record is touched, so a refusal by exception leaves the account unchanged. A
    // card that cannot be disassembled is not an error here: 0 copies are reported as removed.
    if (!CheckRemovable(account, *CardsDB::Get(cardId), count, cardsUseCheckIsSkipped)) return 0;
    AccountData::AccountCard& owned = OwnedCard(account, cardId);
    // Matters when the use check is skipped, as count may then exceed what is owned: asking for 5
    // of 3 removes 3. The return value tells the caller the real number.
    const int32_t removed = std::min(owned.count, count);
    if (removed <= 0) return removed;
    // The record stays in the account even when its count reaches 0, and the hook receives it with
    // the reduced count.
    owned.count -= removed;
    if (dbModifyAccountCard) dbModifyAccountCard(owned);
    return removed;
}

int32_t AccountUtils::RemoveAccountCards(AccountData& account, int32_t cardId, int32_t count,
                                         bool cardsUseCheckIsSkipped) {
    return RemoveAccountCards(account, cardId, count, nullptr, cardsUseCheckIsSkipped);
}

// Takes copies away even if decks use them, shrinking each deck that would hold more than remains.
// The count checks come before the first deck edit, so a request for too many copies throws with
// the decks untouched. The returned entries carry negative counts, one deck per element.
std::vector<AccountData::AccountDeck> AccountUtils::RemoveAccountCards2(AccountData& account, int32_t cardId,
                                                                        int32_t count,
                                                                        const CardHook& dbModifyAccountCard) {
    CheckCountNotNegative(count);
    const int32_t owned = OwnedCard(account, cardId).count;
    if (owned < count)
        throw korv::InvalidOperationException("Not enough cards! card count = " + std::to_string(owned) +
                                              ", count = " + std::to_string(count));
    std::vector<AccountData::AccountDeck> changes;
    for (int armor = 0; armor < AccountData::ARMORS_COUNT; ++armor) {
        const auto armorType = static_cast<AccountData::ArmorType>(armor);
        if (!account.customDecks.ContainsKey(armorType)) continue;
        for (int32_t deckId : account.GetDeckIdsOfArmor(armorType)) {
            const korv::Dictionary<int32_t, int32_t> deckCards = account.GetDeck(deckId)->ToCardsDictionary();
            const int32_t* copies = deckCards.Find(cardId);
            if (!copies) continue;
            // Copies owned beyond those in this deck. Decks are judged one by one against the full
            // owned count, since the same copy may sit in several of them.
            const int64_t spare = static_cast<int64_t>(owned) - *copies;
            if (spare > count) continue;
            // With 5 owned, 4 in the deck and 3 to remove, spare is 1 and the change is 1 - 3 =
            // -2. The deck keeps 2 copies, exactly what the account has left.
            const auto change = static_cast<int32_t>(spare - count);
            // Only edits that EditCardsInDeck accepts are reported to the caller.
            if (EditCardsInDeck(account, cardId, change, armorType, deckId)) {
                AccountData::AccountDeck deckChange(deckId, "");
                deckChange.cards.emplace_back(cardId, change);
                changes.push_back(std::move(deckChange));
            }
        }
    }
    // The count is lowered after the decks were worked through, and the record is looked up afresh
    // instead of being held by reference across the edits.
    AccountData::AccountCard& record = OwnedCard(account, cardId);
    record.count -= count;
    if (dbModifyAccountCard) dbModifyAccountCard(record);
    return changes;
}

std::vector<AccountData::AccountDeck> AccountUtils::RemoveAccountCards2(AccountData& account, int32_t cardId,
                                                                        int32_t count) {
    return RemoveAccountCards2(account, cardId, count, nullptr);
}

void AccountUtils::UpgradeCard(AccountData& account, int32_t cardId, int32_t count,
                               const CardHook& dbModifyAccountCard, const CardHook& dbAddAccountCard,
                               const CashHook& dbModifyAccountCash, bool cardsUseCheckIsSkipped) {
    (void)dbModifyAccountCash;  // the caller charges the price
    // Has to precede every use of 2 * count below.
    CheckUpgradeCount(count);
    const CardData& card = *CardsDB::Get(cardId);
    // Fetched ahead of any change, so a card at the end of its chain throws while the account is
    // still intact.
    const int32_t nextCardId = NextCardOf(card);
    // The removal is tested first, so that a refused upgrade leaves the account as it was.
    CheckRemovable(account, card, 2 * count, cardsUseCheckIsSkipped);
    AddAccountCard(account, nextCardId, count, dbModifyAccountCard, dbAddAccountCard, CashOperationType::UpgradeCards);
    RemoveAccountCards(account, cardId, 2 * count, dbModifyAccountCard, cardsUseCheckIsSkipped);
}

void AccountUtils::UpgradeCard(AccountData& account, int32_t cardId, int32_t count, bool cardsUseCheckIsSkipped) {
    UpgradeCard(account, cardId, count, nullptr, nullptr, nullptr, cardsUseCheckIsSkipped);
}

// Unlike UpgradeCard it also uses copies that sit in decks and then puts the new card in their
// place. Each returned deck lists the old card with a negative count and, where the replacement
// was accepted, the next card with a positive one.
std::vector<AccountData::AccountDeck> AccountUtils::UpgradeCard2(AccountData& account, int32_t cardId, int32_t count,
                                                                 const CardHook& dbModifyAccountCard,
                                                                 const CardHook& dbAddAccountCard,
                                                                 const CashHook& dbModifyAccountCash) {
    (void)dbModifyAccountCash;  // the caller charges the price
    CheckUpgradeCount(count);
    const int32_t nextCardId = NextCardOf(*CardsDB::Get(cardId));
    // Removal can go first here because it checks the owned count itself before it changes
    // anything. Adding afterwards means the account owns the new copies before the loop places
    // them in decks.
    std::vector<AccountData::AccountDeck> changes = RemoveAccountCards2(account, cardId, 2 * count, dbModifyAccountCard);
    AddAccountCard(account, nextCardId, count, dbModifyAccountCard, dbAddAccountCard, CashOperationType::UpgradeCards);
    for (AccountData::AccountDeck& change : changes) {
        if (change.cards.empty()) continue;
        const std::optional<AccountData::ArmorType> armor = account.GetArmorOfDeck(change.id);
        if (!armor) continue;
        int32_t takenOut = 0;
        for (const AccountData::DeckCard& entry : change.cards)
            if (entry.cardId == cardId) {
                // Removals are stored as negative counts, so the sign is turned to get the number
                // of copies the deck lost.
                takenOut = -entry.count;
                break;
            }
        // A deck gets back no more than it lost and no more than was made. With 5 owned, 4 in the
        // deck and count = 2, four copies go, the deck loses 3 and 2 new cards go in.
        const int32_t putIn = std::min(takenOut, count);
        if (EditCardsInDeck(account, nextCardId, putIn, *armor, change.id)) change.cards.emplace_back(nextCardId, putIn);
    }
    return changes;
}

std::vector<AccountData::AccountDeck> AccountUtils::UpgradeCard2(AccountData& account, int32_t cardId, int32_t count) {
    return UpgradeCard2(account, cardId, count, nullptr, nullptr, nullptr);
}

// Adds up the owned cards that fit the armour and stops as soon as they reach
// GameParameters::maxDeckSize. Other cards count only up to their amountRestriction, since further
// copies could not go into one deck. If cardId does not fit the armour it is skipped, and the
// answer rests on the other cards alone.
bool AccountUtils::CanFillDeckWithout(const AccountData& account, int32_t armor, int32_t cardId, int32_t count,
                                      bool upgrade) {
    int64_t sum = 0;
    for (const auto& [ownedId, record] : account.cardsOwned) {
        const CardData* card = CardsDB::Get(ownedId);
        if (!card->IsCompatibleArmorType(static_cast<AccountData::ArmorType>(armor))) continue;
        if (ownedId != cardId) {
            sum += std::min(record.count, card->amountRestriction);
        } else if (upgrade && record.count < 2 * static_cast<int64_t>(count)) {
            Log::Error("Amount of cards is less than " + std::to_string(2 * static_cast<int64_t>(count)) + "! [Id]=" + std::to_string(cardId));
            return false;
        } else if (!upgrade && record.count <= 0) {
            Log::Error("Amount of cards is less than! [Id]=" + std::to_string(cardId));
            return false;
        } else {
            // One formula serves both cases, because an upgrade uses up 2 * count copies and gives
            // count back. With 6 owned and count = 2, four are consumed and two made, which leaves
            // 6 - 2 = 4.
            sum += static_cast<int64_t>(record.count) - count;
        }
        if (sum >= GameParameters::maxDeckSize) return true;
    }
    return false;
}

// One unlocked armour that falls short is enough to refuse. Locked armours are not tested, so an
// account with none unlocked gets true.
bool AccountUtils::CanUpgradeCard(const AccountData& account, int32_t cardId, int32_t count) {
    for (int armor = 0; armor < AccountData::ARMORS_COUNT; ++armor)
        if (account.IsArmorUnlocked(armor) && !CanFillDeckWithout(account, armor, cardId, count, true)) return false;
    return true;
}

// Same rule as CanUpgradeCard, but without asking for two copies per unit of count.
bool AccountUtils::CanDisassembleCard(const AccountData& account, int32_t cardId, int32_t count) {
    for (int armor = 0; armor < AccountData::ARMORS_COUNT; ++armor)
        if (account.IsArmorUnlocked(armor) && !CanFillDeckWithout(account, armor, cardId, count, false)) return false;
    return true;
}

// Puts each new upgrade in the place of the one now in its slot, so account.upgrades keeps its
// length and order. The hook is called once at the end with a map from old id to new id, which is
// empty if every upgrade was already in place.
void AccountUtils::ApplyUpgrades(AccountData& account, const std::vector<int32_t>& upgradeIds,
                                 const UpgradesHook& dbReplaceUpgrades) {
    korv::Dictionary<int32_t, int32_t> replaced;
    for (int32_t upgradeId : upgradeIds) {
        const UpgradeData* row = UpgradesDB::Get(upgradeId);
        const int32_t current = account.GetSlotUpgrade(*row);
        // Skipping an upgrade that is already set keeps pairs of equal ids out of the map given to
        // the hook.
        if (current == upgradeId) continue;
        if (current == -1)
            throw korv::InvalidOperationException("Upgrade slot not initialized(no current upgrade)! type=" +
                                                  korv::EnumToString(row->targetType) +
                                                  ", index=" + std::to_string(row->slotIndex));
        *std::find(account.upgrades.begin(), account.upgrades.end(), current) = upgradeId;
        // If the slot held 7 and upgrade 9 is applied, the entry is 7 -> 9.
        replaced.Set(current, upgradeId);
    }
    if (dbReplaceUpgrades) dbReplaceUpgrades(replaced);
}

void AccountUtils::ApplyUpgrades(AccountData& account, const std::vector<int32_t>& upgradeIds) {
    ApplyUpgrades(account, upgradeIds, nullptr);
}

}  // namespace KorvaneServer::GameData
