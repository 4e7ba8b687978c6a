// Levels, unlocks and mate rest of AccountUtils.

#include <algorithm>
#include <string>
#include <vector>

#include "account/AccountSessionRequests.h"
#include "account/AccountUtils.h"
#include "account/OperationsCalculator.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/LevelPricesDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"

namespace KorvaneServer::GameData {

namespace {

using LevelUpState = AccountUtils::LevelUpState;

// Returns a reference into armorLevels, and throws when the armour has no entry there, including a
// negative value.
int32_t& ArmorLevel(AccountData& account, AccountData::ArmorType armor) {
    const auto index = static_cast<int32_t>(armor);
    if (index < 0 || static_cast<size_t>(index) >= account.armorLevels.size())
        throw korv::IndexOutOfRangeException("No armour level for armour " + korv::EnumToString(armor) + " (" +
                                             std::to_string(account.armorLevels.size()) + " armour levels)");
    return account.armorLevels[static_cast<size_t>(index)];
}

void AddUpgrade(AccountData& account, int32_t upgradeId, const AccountUtils::IntHook& dbAddAccountUpgrade) {
    // An id of 0 means that no upgrade comes with the level.
    if (upgradeId == 0) return;
    account.upgrades.push_back(upgradeId);
    if (dbAddAccountUpgrade) dbAddAccountUpgrade(upgradeId);
}

}  // namespace

void AccountUtils::LevelUpArmor(AccountData& account, AccountData::ArmorType armor, int32_t upgradeId) {
    // The resulting LevelUpState is dropped, so a caller who needs to know about a refusal must
    // use the longer overload.
    LevelUpArmor(account, armor, upgradeId, {}, {}, {});
}

AccountUtils::LevelUpState AccountUtils::LevelUpArmor(AccountData& account, AccountData::ArmorType armor,
                                                      int32_t upgradeId, const CashHook& dbModifyAccountCash,
                                                      const ArmorHook& dbArmorLevelChanged,
                                                      const IntHook& dbAddAccountUpgrade) {
    const int32_t level = ArmorLevel(account, armor);
    // Tested before the price lookup, so an armour at the top level does not need a price row.
    if (level >= GameParameters::heroMaxLevel) return LevelUpState::MAX_LEVEL_REACHED;
    // The row is chosen by the present level: going from 3 to 4 uses the row for 3.
    const LevelPricesData* row = LevelPricesDB::GetPriceForLevel(armor, level);
    // A missing row is a data error and throws, while a row without a price for this armour is an
    // ordinary refusal, NO_PRICE.
    if (!row)
        throw korv::KeyNotFoundException("No level price for armor " + korv::EnumToString(armor) + " at level " +
                                         std::to_string(level));
    const std::optional<std::vector<int32_t>> price = LevelPricesDB::GetPriceForLevelAndArmor(*row);
    if (!price) return LevelUpState::NO_PRICE;
    if (!account.HasEnoughCash(*price)) return LevelUpState::NOT_ENOUGH_MONEY;
    // Every refusal lies above this line, so a result other than SUCCESS leaves cash, level and
    // upgrades as they were. Each hook below follows the change it reports.
    account.ChargeCash(*price, CashOperationType::ArmorLevelUp, -1, true);
    if (dbModifyAccountCash) dbModifyAccountCash(CashOperationType::ArmorLevelUp);
    account.LevelUp(armor, level + 1);
    if (dbArmorLevelChanged) dbArmorLevelChanged(armor);
    AddUpgrade(account, upgradeId, dbAddAccountUpgrade);
    return LevelUpState::SUCCESS;
}

AccountUtils::LevelUpState AccountUtils::LevelUpMate(AccountData& account, AccountData::Mate mate, int32_t upgradeId) {
    return LevelUpMate(account, mate, upgradeId, {}, {}, {}, false);
}

AccountUtils::LevelUpState AccountUtils::LevelUpMate(AccountData& account, AccountData::Mate mate, int32_t upgradeId,
                                                     const CashHook& dbModifyAccountCash,
                                                     const MateHook& dbMateLevelChanged,
                                                     const IntHook& dbAddAccountUpgrade, bool isFree) {
    // A reference into the account, so the new level written below is stored there directly.
    AccountData::MateConfig& config = account.GetMateData(mate);
    const int32_t level = config.level;
    if (level >= GameParameters::mateMaxLevel) return LevelUpState::MAX_LEVEL_REACHED;
    if (!isFree) {
        // The calculated price is the fallback. The price from the row replaces it when there is
        // one, but the row itself must exist either way.
        std::vector<int32_t> price = OperationsCalculator::GetMateLevelUpPrice(account, mate);
        const LevelPricesData* row = LevelPricesDB::GetPriceForMateLevel(level);
        if (!row)
            throw korv::KeyNotFoundException("No level price for mates at level " + std::to_string(level));
        if (std::optional<std::vector<int32_t>> rowPrice = LevelPricesDB::GetPriceForLevelAndArmor(*row))
            price = std::move(*rowPrice);
        if (!account.HasEnoughCash(price)) return LevelUpState::NOT_ENOUGH_MONEY;
        account.ChargeCash(price, CashOperationType::MateLevelUp, -1, true);
        if (dbModifyAccountCash) dbModifyAccountCash(CashOperationType::MateLevelUp);
    }
    // Reached directly when isFree is set: a free level skips the price lookup, the balance check
    // and the cash hook, but still respects mateMaxLevel.
    config.level = level + 1;
    if (dbMateLevelChanged) dbMateLevelChanged(mate);
    AddUpgrade(account, upgradeId, dbAddAccountUpgrade);
    return LevelUpState::SUCCESS;
}

void AccountUtils::UnlockUpgradeSlot(AccountData& account, UpgradeData::TargetType targetType, int32_t slotIndex,
                                     int32_t upgradeId) {
    UnlockUpgradeSlot(account, targetType, slotIndex, upgradeId, {}, {});
}

void AccountUtils::UnlockUpgradeSlot(AccountData& account, UpgradeData::TargetType targetType, int32_t slotIndex,
                                     int32_t upgradeId, const CashHook& dbModifyAccountCash,
                                     const IntHook& dbAddAccountUpgrade) {
    // The slot is looked up before any cash is taken, so an unknown index throws without a charge.
    const UpgradeSlotData* slot = UpgradeSlotsDB::Get(targetType, slotIndex);
    if (!slot)
        throw korv::KeyNotFoundException("No upgrade slot " + std::to_string(slotIndex) + " for target " +
                                         korv::EnumToString(targetType));
    account.ChargeCash(OperationsCalculator::GetUpgradeSlotCost(*slot), CashOperationType::UnlockUpgradeSlot, -1, true);
    if (dbModifyAccountCash) dbModifyAccountCash(CashOperationType::UnlockUpgradeSlot);
    // Keeps an upgrade id from entering the list twice; the hook runs only for an id that is new.
    if (std::find(account.upgrades.begin(), account.upgrades.end(), upgradeId) != account.upgrades.end()) return;
    account.upgrades.push_back(upgradeId);
    if (dbAddAccountUpgrade) dbAddAccountUpgrade(upgradeId);
}

void AccountUtils::UnlockArmor(AccountData& account, AccountData::ArmorType armor) {
    // Takes the same path as a purchase, so the unlock price is charged here too; only the hooks
    // are left out.
    UnlockArmorForCash(account, armor, {}, {}, {}, {}, true);
}

// Charges the price, then asks for the deck ids of the armour. With isAddCardsAndDeck the free
// cards are also granted, and the free deck is filled in when the answer arrives.
void AccountUtils::UnlockArmorForCash(AccountData& account, AccountData::ArmorType armor,
                                      const CashHook& dbModifyAccountCash, const CreateDeckHook& dbCreateDeck,
                                      const CardsBatchHook& dbAddChangeAccountCards,
                                      const DeckHook& dbDeckAddChangeCards, bool isAddCardsAndDeck) {
    account.ChargeCash(OperationsCalculator::GetArmorUnlockPrice(armor), CashOperationType::UnlockArmor, -1, true);
    if (dbModifyAccountCash) dbModifyAccountCash(CashOperationType::UnlockArmor);
    if (!isAddCardsAndDeck) {
        // Without the free cards, the hook goes along unchanged and nothing is left to do after
        // the answer.
        AccountSessionRequests::Current().GetDecksIdForArmor(account, armor, dbCreateDeck);
        return;
    }
    const CardsMap freeDeck = DecksDB::GetAsAccountDeck(GameParameters::GetArmorFreeDeckId(static_cast<int>(armor)));
    // The free deck goes into the armour's current deck once the answer has unlocked the armour.
    AccountData* target = &account;
    // The answer may come after this method has returned, so the deck and the hooks are captured
    // by value. The account is held by pointer and must stay alive until the answer has been
    // handled.
    auto onUnlocked = [target, freeDeck, dbCreateDeck, dbDeckAddChangeCards](const AccountData::AccountDeck& deck,
                                                                            AccountData::ArmorType unlocked) {
        // The new deck is reported before its cards are, so the receiver knows the deck by the
        // time its slots arrive.
        if (dbCreateDeck) dbCreateDeck(deck, unlocked);
        // This overload writes to the armour's current deck and throws if there is none, so a
        // current deck must be set before this callback runs.
        ModifyDeck(*target, unlocked, freeDeck, dbDeckAddChangeCards);
    };
    AccountSessionRequests::Current().GetDecksIdForArmor(account, armor, onUnlocked);
    // Power armour brings the account's general free cards instead of just those in its free deck.
    // They are added outside the callback, so owning them does not depend on the callback having
    // run.
    const CardsMap& freeCards = armor == AccountData::ArmorType::PowerArmor ? DecksDB::GetAccountFreeCards() : freeDeck;
    AddAccountCards(account, freeCards, dbAddChangeAccountCards);
}

void AccountUtils::RetireMates(AccountData& account) { RetireMates(account, {}); }

void AccountUtils::RetireMates(AccountData& account, const ActionHook& dbMatesTired) {
    for (AccountData::PlayerUnits selected : account.selectedMates) {
        AccountData::MateConfig& mate = account.GetMateData(selected);
        // Stores the moment the rest ends, not its length: at time 1000 with a rest of 600 the
        // mate is ready at 1600. The hook runs once per selected mate, after its time is set.
        mate.timeWhenRested = GameUtilsCore::CurrentTime() + OperationsCalculator::GetMateRestTime(mate.level);
        if (dbMatesTired) dbMatesTired();
    }
}

// Derives the level of each mate from the highest upgrade slot the account holds for it, without
// reading the stored level. A null account returns -1 for every mate, which no real account
// without upgrades does: there the value is 1.
std::vector<int32_t> AccountUtils::CalculateMatesLevelByUpgrades(const AccountData* account) {
    std::vector<int32_t> levels(AccountData::MATES_COUNT, -1);
    if (!account) return levels;
    using Target = UpgradeData::TargetType;
    for (int32_t id : account->upgrades) {
        const UpgradeData* upgrade = UpgradesDB::Get(id);
        const auto target = static_cast<int32_t>(upgrade->targetType);
        int32_t mate = -1;
        // Mate targets lie in two separate ranges of the enum, which are joined into one index.
        // The third target of the second range gives 10 + 2 = 12.
        if (target >= static_cast<int32_t>(Target::Mate1) && target <= static_cast<int32_t>(Target::Mate10))
            mate = target - static_cast<int32_t>(Target::Mate1);
        else if (target >= static_cast<int32_t>(Target::Mate11) && target <= static_cast<int32_t>(Target::Mate14))
            mate = 10 + target - static_cast<int32_t>(Target::Mate11);
        // Upgrades for anything other than a mate are skipped.
        if (mate < 0) continue;
        // Taking the maximum makes the order of the upgrades irrelevant, and gaps between slots do
        // not matter.
        levels[static_cast<size_t>(mate)] = std::max(levels[static_cast<size_t>(mate)], upgrade->slotIndex);
    }
    // Turns slot indexes into levels: no upgrade gives -1 + 2 = 1, slot 0 gives 2 and slot 3 gives
    // 5.
    for (int32_t& level : levels) level += 2;
    return levels;
}

}  // namespace KorvaneServer::GameData
