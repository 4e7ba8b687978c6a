// OperationsCalculator: cash arrays, the fixed prices, the prices computed from
// game parameters, the conversion packs and unit health.

#include "account/OperationsCalculator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "account/GameUtilsAccount.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

namespace {

constexpr int64_t MILLIS_PER_MINUTE = 60000;
// The smallest step of an instant-rest price.
constexpr int32_t MIN_INSTANT_REST_PRICE_STEP = 5;

// Reads a slot with a bounds check. The cast turns a negative index into a huge one, so it fails
// the same test.
int32_t Slot(const std::vector<int32_t>& cash, int index) {
    if (static_cast<size_t>(index) >= cash.size())
        throw korv::IndexOutOfRangeException("Cash slot " + std::to_string(index) + " is missing (the array has " +
                                             std::to_string(cash.size()) + " slots)");
    return cash[static_cast<size_t>(index)];
}

// Builds a full-length price with one filled slot. The index is not checked, so pass one of the
// INDEX_ constants.
std::vector<int32_t> OnlySlot(int index, int32_t amount) {
    std::vector<int32_t> cash(OperationsCalculator::CASH_TYPES, 0);
    cash[static_cast<size_t>(index)] = amount;
    return cash;
}

}  // namespace

std::vector<int32_t> OperationsCalculator::CreateCashArray(int32_t credits, int32_t parts, int32_t energy,
                                                           int32_t craftRunes, int32_t boosters) {
    // The order is the slot layout itself and must match the INDEX_ constants.
    return {credits, parts, energy, craftRunes, boosters};
}

int32_t OperationsCalculator::GetCredits(const std::vector<int32_t>& cash) { return Slot(cash, INDEX_CREDITS); }
int32_t OperationsCalculator::GetParts(const std::vector<int32_t>& cash) { return Slot(cash, INDEX_PARTS); }
int32_t OperationsCalculator::GetReviveRunes(const std::vector<int32_t>& cash) { return Slot(cash, INDEX_ENERGY); }
int32_t OperationsCalculator::GetCraftRunes(const std::vector<int32_t>& cash) { return Slot(cash, INDEX_PVP_TOKENS); }
int32_t OperationsCalculator::GetBoosters(const std::vector<int32_t>& cash) { return Slot(cash, INDEX_GOLD); }

std::vector<int32_t> OperationsCalculator::GetCraftCost() { return OnlySlot(INDEX_PARTS, GameParameters::craft4Cost); }

int64_t OperationsCalculator::GetMateRestTime(int32_t) { return 0; }

std::vector<int32_t> OperationsCalculator::GetReviveCost() { return OnlySlot(INDEX_ENERGY, 1); }

std::vector<int32_t> OperationsCalculator::GetCraftEnhancePrice() { return OnlySlot(INDEX_PVP_TOKENS, 1); }

std::vector<int32_t> OperationsCalculator::GetOpenBoosterPrice() { return OnlySlot(INDEX_GOLD, 1); }

std::vector<int32_t> OperationsCalculator::GetArmorUnlockPrice(AccountData::ArmorType armorType) {
    // A free price is a full array of zeros, not an empty one, so the slot getters still work on
    // it.
    if (armorType == AccountData::ArmorType::PowerArmor) return std::vector<int32_t>(CASH_TYPES, 0);
    return OnlySlot(INDEX_CREDITS, GameParameters::armorUnlockPrice);
}

std::vector<int32_t> OperationsCalculator::GetAddonUnlockPrice() {
    return OnlySlot(INDEX_CREDITS, GameParameters::addonUnlockPrice);
}

std::vector<int32_t> OperationsCalculator::GetInstantRestPrice(int32_t, int64_t timeWhenRested) {
    // The lower bound also keeps the divisor below above zero when the parameter is 0 or negative.
    const int32_t step = std::max(MIN_INSTANT_REST_PRICE_STEP, GameParameters::instantRestPricesStep);
    // The division drops the fraction: 119999 ms left count as 1 minute and 59999 ms as 0.
    const int32_t minutes = korv::WrapToInt32((timeWhenRested - GameUtilsAccount::CurrentTime()) / MILLIS_PER_MINUTE);
    // A rest that is over, or ends within the minute, costs nothing.
    if (minutes <= 0) return std::vector<int32_t>(CASH_TYPES, 0);
    // The product is formed in 64 bits before it becomes a float, so a long rest cannot overflow
    // it.
    const float x =
        static_cast<float>(static_cast<int64_t>(minutes) * GameParameters::instantRestPricesCoeff) / 10.0f;
    // 1.2f widened to double is not quite the double 1.2; changing the literal could move a price
    // that lies on a step border.
    const double p = std::pow(static_cast<double>(x), static_cast<double>(1.2f));
    // Rounds up to a whole step. With 10 minutes, a coefficient of 10 and step 5, x is 10, p is
    // about 15.85, p / step about 3.17, and the price 4 x 5 = 20 credits.
    return OnlySlot(INDEX_CREDITS, korv::ToInt32(step * std::ceil(p / step)));
}

std::vector<int32_t> OperationsCalculator::GetMateLevelUpPrice(const AccountData& account, AccountData::Mate mate) {
    // Widened before multiplying, because a signed 32-bit overflow would be undefined behaviour.
    const int64_t price = static_cast<int64_t>(account.GetMateData(mate).level) * GameParameters::mateLevelUpPriceCoeff;
    return OnlySlot(INDEX_CREDITS, korv::WrapToInt32(price));
}

std::vector<int32_t> OperationsCalculator::GetRatingCost(AccountData::PlayerRating rating, int32_t& ratingDelta) {
    if (rating != AccountData::PlayerRating::SkullsPvpWins) {
        // ratingDelta is written on both paths, so the caller never keeps an old value.
        ratingDelta = 0;
        return std::vector<int32_t>(CASH_TYPES, 0);
    }
    ratingDelta = GameParameters::skullsPvpWinsCountPerMatch;
    return OnlySlot(INDEX_GOLD, GameParameters::skullsPvpWinsCost);
}

std::vector<int32_t> OperationsCalculator::GetCashConversionPack(CashConversionPack pack) {
    struct PackAmounts {
        const int32_t& price;
        const int32_t& granted;
        int slot;
    };
    // The lambda runs at once and maps the pack to its price, amount and slot. The switch has no
    // default, so a value outside the listed packs falls through to the throw.
    const auto amounts = [pack]() -> PackAmounts {
        using P = CashConversionPack;
        using G = GameParameters;
        switch (pack) {
            case P::BoosterPack1: return {G::boostersPack1Price, G::boostersPack1Count, INDEX_GOLD};
            case P::BoosterPack2: return {G::boostersPack2Price, G::boostersPack2Count, INDEX_GOLD};
            case P::BoosterPack3: return {G::boostersPack3Price, G::boostersPack3Count, INDEX_GOLD};
            case P::BoosterPack4: return {G::boostersPack4Price, G::boostersPack4Count, INDEX_GOLD};
            case P::BoosterPack5: return {G::boostersPack5Price, G::boostersPack5Count, INDEX_GOLD};
            case P::CraftRunesPack1: return {G::craftRunesPack1Price, G::craftRunesPack1Size, INDEX_PVP_TOKENS};
            case P::CraftRunesPack2: return {G::craftRunesPack2Price, G::craftRunesPack2Size, INDEX_PVP_TOKENS};
            case P::CraftRunesPack3: return {G::craftRunesPack3Price, G::craftRunesPack3Size, INDEX_PVP_TOKENS};
            case P::ReviveRunesPack1: return {G::reviveRunesPack1Price, G::reviveRunesPack1Size, INDEX_ENERGY};
            case P::ReviveRunesPack2: return {G::reviveRunesPack2Price, G::reviveRunesPack2Size, INDEX_ENERGY};
            case P::ReviveRunesPack3: return {G::reviveRunesPack3Price, G::reviveRunesPack3Size, INDEX_ENERGY};
        }
        throw korv::ArgumentException("Unhandled cash conversion pack: " + korv::EnumToString(pack));
    }();
    std::vector<int32_t> cash(CASH_TYPES, 0);
    // Opposite signs let one array describe both sides of the trade. A booster pack priced at 100
    // that grants 10 gives {100, 0, 0, 0, -10}.
    cash[INDEX_CREDITS] = amounts.price;
    cash[static_cast<size_t>(amounts.slot)] = korv::SubtractWrapped(0, amounts.granted);
    return cash;
}

std::vector<int32_t> OperationsCalculator::GetCashConversionPackReward(CashConversionPack pack) {
    std::vector<int32_t> reward = GetCashConversionPack(pack);
    // Keeps only the granted side: {100, 0, 0, 0, -10} becomes {0, 0, 0, 0, 10}, the positive
    // price being dropped.
    for (int32_t& slot : reward) slot = slot < 0 ? korv::SubtractWrapped(0, slot) : 0;
    return reward;
}

int32_t OperationsCalculator::GetCashConversionPackSize(CashConversionPack pack) {
    // Runs before the slot is chosen, so a value that is no pack throws here and never reaches the
    // comparisons below.
    const std::vector<int32_t> cash = GetCashConversionPack(pack);
    const auto value = static_cast<int32_t>(pack);
    // Picks the slot by numeric order, which relies on the enum listing booster packs first, then
    // craft-rune packs, then revive-rune packs. A new pack has to keep that grouping and also
    // needs a case in GetCashConversionPack.
    const int slot = value <= static_cast<int32_t>(CashConversionPack::BoosterPack5)      ? INDEX_GOLD
                     : value <= static_cast<int32_t>(CashConversionPack::CraftRunesPack3) ? INDEX_PVP_TOKENS
                                                                                          : INDEX_ENERGY;
    return korv::SubtractWrapped(0, cash[static_cast<size_t>(slot)]);
}

std::vector<int32_t> OperationsCalculator::GetCashConversionPackCost(CashConversionPack pack) {
    return GetCashConversionPack(pack);
}

int32_t OperationsCalculator::GetUnitHealth(int32_t baseHealth, int32_t unitLevel, float coeff1, float coeff2) {
    if (coeff2 == 0.0f)
        throw korv::InvalidDataException("Unit health: the coefficient maxHealthCoeff2 is 0, the health cannot be "
                                         "divided by it (base health " + std::to_string(baseHealth) + ")");
    // Levels below 1 count as level 1, where b is 0 and only the base health remains.
    const int32_t level = std::max(1, unitLevel);
    // Grows by one every five levels, so the bonus per level rises in stages: 0 for levels 1 to 4,
    // 1 from level 5, 2 from level 10.
    const float a = std::floor(static_cast<float>(level) / 5.0f);
    const float b = static_cast<float>(level - 1) * coeff1;
    // Rounds down to a multiple of coeff2. With base 100, level 12, coeff1 2 and coeff2 10, a is 2
    // and b is 22, so 3 x 22 + 100 = 166 and the health is 160.
    const double h =
        std::floor((static_cast<double>(a + 1.0f) * b + baseHealth) / coeff2) * static_cast<double>(coeff2);
    return korv::ToInt32(h);
}

}  // namespace KorvaneServer::GameData
