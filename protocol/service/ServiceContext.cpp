/*
 * Implements the steps the answer families share: refusing by exception, charging cash, granting
 * rewards and looking up answers by operation code. GrantGroup resolves a reward group against the
 * account and hands the result to Grant, which applies it to the account, the battle-pass progress
 * and the hero path. Battle-pass progress lives in the service state and is copied into the
 * account's record before a group is resolved.
 */
#include "protocol/service/ServiceContext.h"

#include <algorithm>
#include <limits>

#include "account/AccountUtils.h"
#include "account/BattlePassAccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/OperationsCalculator.h"
#include "core/EnumNames.h"
#include "core/TextFormat.h"
#include "data/tables/CardsDB.h"
#include "data/tables/RewardsDB.h"
#include "protocol/service/HeroPathRules.h"
#include "protocol/service/BattlePassSeason.h"

namespace KorvaneServer::Service {

using GameData::AccountData;
using GameData::OperationsCalculator;

namespace {

// Writes slots as "[0,5,0]", and an empty list as "[]".
std::string CashText(const std::vector<int32_t>& cash) {
    std::string text;
    for (size_t i = 0; i < cash.size(); ++i) text += (i ? "," : "") + std::to_string(cash[i]);
    return "[" + text + "]";
}

}  // namespace

// Always throws, which is why callers use a pointer or optional right after a failed check without
// an else.
void Refuse(const std::string& message) { throw ServiceRefusal(message); }

Answer Plain(Operations::OperationCodes code) { return std::make_unique<Operations::AbstractResponse>(code); }

void Charge(ServiceContext& context, const std::vector<int32_t>& price, GameData::CashOperationType operation) {
    // A negative slot would pay the account instead of charging it, as a conversion pack does
    // through the same ChargeCash. Both refusals come before the charge, so a refused price takes
    // nothing.
    if (price.size() != static_cast<size_t>(OperationsCalculator::CASH_TYPES) ||
        std::any_of(price.begin(), price.end(), [](int32_t slot) { return slot < 0; }))
        Refuse("Not a price: " + CashText(price));
    if (!context.account.HasEnoughCash(price))
        Refuse("Not enough cash: the account holds " + CashText(context.account.cash) + ", the price is " +
               CashText(price));
    context.account.ChargeCash(price, operation, -1, true);
}

void Grant(ServiceContext& context, Reward& reward) {
    GameData::AccountUtils::GrantReward(context.account, &reward);
    // The pass's progress is the service's to keep: the account record holds none.
    ServiceState::BattlePass& pass = BattlePassSeason::Progress(context);
    // Premium lasts to the end of the running season.
    if (reward.battlePassIsPremiun) pass.premiumLastDay = BattlePassSeason::LastDay(context.Today());
    int32_t& points = pass.points;
    // Adds with a ceiling, comparing before the sum because signed overflow is undefined. With
    // 2147483600 points and a reward of 100, the limit is 2147483547, so the total becomes
    // 2147483647. Zero or negative points change nothing.
    if (reward.battlePassPoints > 0)
        points = points > std::numeric_limits<int32_t>::max() - reward.battlePassPoints
                     ? std::numeric_limits<int32_t>::max()
                     : points + reward.battlePassPoints;
    HeroPathRules::GrantPointsAndKeys(context, reward);
}

Reward GrantGroup(ServiceContext& context, int32_t rewardId) {
    if (GameData::RewardsDB::TryGetRewards(rewardId).empty()) Refuse("Unknown reward: " + std::to_string(rewardId));
    // Levels become points from the progress the service keeps, which the account's record mirrors meanwhile.
    const ServiceState::BattlePass& pass = BattlePassSeason::Progress(context);
    // The record must be filled before GetReward runs, because that call receives only the account
    // and cannot see the service state.
    KorvaneCommon::BattlePassAccountData& record = GameData::AccountUtils::GetOrCreateBattlePass(context.account);
    record.currentBattlePassPoints = pass.points;
    record.premiumBattlePassLastDay = pass.premiumLastDay;
    Reward reward = GameUtilsAccount::GetReward(rewardId, context.account, false);
    // Grant takes the bundle by reference, so any change it makes to it is in the copy the caller
    // returns to the client.
    Grant(context, reward);
    return reward;
}

const GameData::CardData& CardOf(int32_t cardId) {
    const GameData::CardData* card = GameData::CardsDB::TryGet(cardId);
    if (!card) Refuse("Unknown card: " + std::to_string(cardId));
    return *card;
}

// Ids are unique across all armours, not per armour. Decks 3 and 7 give 8, gaps are not reused,
// and an account without decks gets 1.
int32_t NewDeckId(const AccountData& account) {
    int32_t highest = 0;
    for (const auto& [armor, decks] : account.customDecks)
        for (const AccountData::AccountDeck& deck : decks) highest = std::max(highest, deck.id);
    return highest + 1;
}

const ServiceHandlers::Entry* ServiceHandlers::Find(Operations::OperationCodes code) const {
    const int32_t value = static_cast<int32_t>(code);
    // The range is tested on the signed value, before the cast that would turn a negative code
    // into a huge index. A code in range with no handler also yields null.
    if (value < 0 || value >= static_cast<int32_t>(entries_.size())) return nullptr;
    const Entry& entry = entries_[static_cast<size_t>(value)];
    return entry.answer ? &entry : nullptr;
}

// Does no range check itself; Add passes the result to at(), which throws for a code outside the
// table.
size_t ServiceHandlers::Index(Operations::OperationCodes code) { return static_cast<size_t>(code); }

}  // namespace KorvaneServer::Service
