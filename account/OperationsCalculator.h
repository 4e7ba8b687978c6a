#pragma once
// The arithmetic of the game's economy. Every balance, price, reward and
// conversion pack is a cash array of CASH_TYPES signed slots: credits, parts,
// energy, PvP tokens, gold. A price holds what is paid and a yield what is
// granted, both as positive amounts; a conversion pack is one signed array whose
// positive slots are paid and whose negative slots are granted, so charging it
// whole does both. Every cash array returned is new; nothing here changes an
// account (callers charge with AccountData::ChargeCash and grant with AddCash).
//
// The getters and the last two parameters of CreateCashArray keep the older
// names of slots 2 to 4 (revive runes, craft runes, boosters).

#include <cstdint>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "protocol/messages/operations/ConvertCashRequestEnums.h"

namespace KorvaneServer::GameData {

class CardData;
class UpgradeSlotData;

class OperationsCalculator {
public:
    using CashConversionPack = Operations::ConvertCashRequestEnums::CashConversionPack;

    static constexpr int CASH_TYPES = 5;
    static constexpr int INDEX_CREDITS = 0;
    static constexpr int INDEX_PARTS = 1;
    static constexpr int INDEX_ENERGY = 2;
    static constexpr int INDEX_PVP_TOKENS = 3;
    static constexpr int INDEX_GOLD = 4;
    // The slot names in slot order, as the analytics reports name the balances.
    static inline const std::vector<std::string> CASH_NAMES = {"credits", "parts", "energy", "pvp_tokens", "gold"};

    static std::vector<int32_t> CreateCashArray(int32_t credits, int32_t parts, int32_t energy, int32_t craftRunes,
                                                int32_t boosters);
    // Slots 0 to 4; an array without the slot throws IndexOutOfRangeException.
    static int32_t GetCredits(const std::vector<int32_t>& cash);
    static int32_t GetParts(const std::vector<int32_t>& cash);
    static int32_t GetReviveRunes(const std::vector<int32_t>& cash);
    static int32_t GetCraftRunes(const std::vector<int32_t>& cash);
    static int32_t GetBoosters(const std::vector<int32_t>& cash);

    // ---- yields ----

    // The parts of disassembling count copies of the card: nothing for an
    // UndisassemblableCard; else 2^rarity x disassembleCardCoeff x 2^level x q^level
    // (q = disassembleCardCoeffDecrease / 100), truncated, rounded up to a multiple
    // of 10 (of 5 for a base card), times count. An unknown card throws.
    static std::vector<int32_t> GetDisassembleReward(int32_t cardId, int32_t count);
    // The parts of an upgrade: count x upgradeCardCoeff x 2^rarity.
    static std::vector<int32_t> GetUpgradeReward(const CardData& card, int32_t count);
    // The cash an in-app product grants: its reward items of the cash types summed
    // into their slots. A product unknown to the in-app table throws KeyNotFoundException.
    static std::vector<int32_t> GetCashPack(const std::string& product);

    // ---- prices ----

    // The slot's price in credits.
    static std::vector<int32_t> GetUpgradeSlotCost(const UpgradeSlotData& slot);
    // craft1Cost to craft4Cost parts for Level1 to Level4 (none for other levels),
    // and one PvP-token slot when the enhancer is used and the level's craft-chance
    // row has a fail chance. The row must exist, enhancer or not.
    static std::vector<int32_t> GetCraftCost(AccountUtils::CraftLevel craftLevel, bool useCraftEnhancer);
    // craft4Cost parts.
    static std::vector<int32_t> GetCraftCost();
    // The in-app product that doubles the account's last crafted card: the first
    // double-card row matching the card's rarity, its level and the times it was
    // doubled, else the last row's; 0 for no card or an empty table.
    static int32_t GetDoubleCardInapp(const AccountData& account);
    // The energy price of saving a broken card, from the save-card row of the
    // account's A/B group (all rows when the group has none) and the try index
    // (else the group's last row): lCardCost for a Legendary, eCardCost for an Epic,
    // 0 otherwise, with the matching product (saveLegendaryCardProduct,
    // saveEpicCardProduct, 0). successChance takes the row's. Card id 0 gives a zero
    // price and leaves successChance; an empty table throws InvalidDataException.
    static std::vector<int32_t> GetBrokenCardSaveCost(const AccountData& account, int32_t cardId, int32_t tryIndex,
                                                      int32_t& successChance, int32_t& product);
    // (No account, or one allowed to save cards) and the card is Epic or Legendary;
    // false for card id 0.
    static bool IsBrokenCardCanBeSaved(const AccountData* account, int32_t cardId);
    static int32_t GetHeroXpToNextLevel(int32_t level);
    // A mate's rest lasts no time.
    static int64_t GetMateRestTime(int32_t mateLevel);
    // One energy.
    static std::vector<int32_t> GetReviveCost();
    // One PvP-token slot.
    static std::vector<int32_t> GetCraftEnhancePrice();
    // One gold.
    static std::vector<int32_t> GetOpenBoosterPrice();
    // armorUnlockPrice credits; nothing for PowerArmor.
    static std::vector<int32_t> GetArmorUnlockPrice(AccountData::ArmorType armorType);
    static std::vector<int32_t> GetAddonUnlockPrice();
    // The credits of ending a rest now: with m the whole minutes left on the device
    // clock and step = max(5, instantRestPricesStep), step x ceil((m x
    // instantRestPricesCoeff / 10)^1.2 / step); 0 when no whole minute is left.
    static std::vector<int32_t> GetInstantRestPrice(int32_t mateLevel, int64_t timeWhenRested);
    // The mate's level x mateLevelUpPriceCoeff credits.
    static std::vector<int32_t> GetMateLevelUpPrice(const AccountData& account, AccountData::Mate mate);
    // Only SkullsPvpWins is for sale: skullsPvpWinsCost gold for
    // skullsPvpWinsCountPerMatch wins. Any other rating costs nothing and gives 0.
    static std::vector<int32_t> GetRatingCost(AccountData::PlayerRating rating, int32_t& ratingDelta);
    // The rune's price, -1 for a rune without settings.
    static int32_t GetRuneCost(int32_t rune);

    // ---- conversion packs ----

    // Credits paid in slot 0, the granted amount negated in slot 4 (booster packs),
    // 3 (craft-rune packs) or 2 (revive-rune packs). A value that is no pack throws
    // ArgumentException "Unhandled cash conversion pack: <name>".
    static std::vector<int32_t> GetCashConversionPack(CashConversionPack pack);
    // What the pack grants, as positive amounts.
    static std::vector<int32_t> GetCashConversionPackReward(CashConversionPack pack);
    // The granted amount.
    static int32_t GetCashConversionPackSize(CashConversionPack pack);
    // The signed pack: the value to charge.
    static std::vector<int32_t> GetCashConversionPackCost(CashConversionPack pack);

    // ---- battle quantities ----

    // The health of a unit at a level: with L = max(1, unitLevel),
    // floor(((floor(L / 5) + 1) x (L - 1) x coeff1 + baseHealth) / coeff2) x coeff2.
    // A coeff2 of 0 throws InvalidDataException.
    static int32_t GetUnitHealth(int32_t baseHealth, int32_t unitLevel, float coeff1, float coeff2);
};

}  // namespace KorvaneServer::GameData
