// The progression family: armour and mate levels, armours unlocked, a mate's
// rest ended, the timed refills, the event and rating counters, the day's
// tasks and the battle-pass progress.

#include <algorithm>
#include <limits>

#include "account/AccountUtils.h"
#include "account/OperationsCalculator.h"
#include "core/EnumNames.h"
#include "protocol/messages/operations/DailyTasksRequest.h"
#include "protocol/messages/operations/EnergyFillRequest.h"
#include "protocol/messages/operations/FinishMateRestRequest.h"
#include "protocol/messages/operations/GetAccountBattlePassProgressRequest.h"
#include "protocol/messages/operations/IncrementRatingCounterRequest.h"
#include "protocol/messages/operations/PurchaseRatingCounterRequest.h"
#include "protocol/messages/operations/PvpTokensFillRequest.h"
#include "protocol/messages/operations/UnlockArmorRequest.h"
#include "protocol/messages/operations/UpdateEventsCounterRequest.h"
#include "protocol/messages/operations/UpgradeMateRequest.h"
#include "protocol/messages/responses/DailyTaskResponse.h"
#include "protocol/messages/responses/EnergyFillResponse.h"
#include "protocol/messages/responses/GetAccountBattlePassProgressResponse.h"
#include "protocol/messages/responses/LevelUpResponse.h"
#include "protocol/messages/responses/PurchaseRatingCounterResponse.h"
#include "protocol/messages/responses/PvpTokensFillResponse.h"
#include "protocol/messages/responses/UpdateEventsCounterResponse.h"
#include "protocol/messages/responses/UpgradeMateResponse.h"
#include "protocol/service/BattlePassSeason.h"
#include "protocol/service/DailyTaskRules.h"
#include "protocol/service/HeroPathRules.h"
#include "protocol/service/ServiceContext.h"
#include "rules/engine/LevelUpRequest.h"

namespace KorvaneServer::Service {

using GameData::AccountData;
using GameData::AccountUtils;
using GameData::CashOperationType;
using GameData::OperationsCalculator;
using namespace Operations;

namespace {

// Accepts 0 to count - 1: with a count of 3, the value 2 passes while 3 and -1 are refused.
// Handlers call it before the value is used as an index or cast to an enum, and they go on without
// testing a result, so they rely on Refuse not returning.
void CheckEnum(int32_t value, int32_t count, const std::string& what) {
    if (value < 0 || value >= count) Refuse("Unknown " + what + ": " + std::to_string(value));
}

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, and a value below the 32-bit
// minimum becomes that minimum. The clamp runs in 64 bits, so the cast that follows can't lose
// anything.
int32_t ToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The rules answer a refused level-up with its state; nothing changes then.
Answer LevelUp(ServiceContext& context, const GameOperations::LevelUpRequest& request) {
    CheckEnum(static_cast<int32_t>(request.armorType), AccountData::ARMORS_COUNT, "armor");
    auto response = std::make_unique<LevelUpResponse>();
    response->armorType = request.armorType;
    response->state = AccountUtils::LevelUpArmor(context.account, request.armorType, 0, {}, {}, {});
    // Read after the attempt, so the answer carries the new level on success and the unchanged one
    // on a refusal. The index is within range because of the check at the top.
    response->newLevel = context.account.armorLevels.at(static_cast<size_t>(request.armorType));
    return response;
}

// Works like LevelUp: a failed upgrade is reported through levelUpState rather than by Refuse, and
// the level is read back from the account once the attempt is over.
Answer UpgradeMate(ServiceContext& context, const UpgradeMateRequest& request) {
    CheckEnum(static_cast<int32_t>(request.mate), AccountData::MATES_COUNT, "mate");
    auto response = std::make_unique<UpgradeMateResponse>();
    response->mate = request.mate;
    response->levelUpState = AccountUtils::LevelUpMate(context.account, request.mate, 0);
    response->level = context.account.GetMateData(request.mate).level;
    return response;
}

// The price is charged, the armour gets a deck of its own, its free cards and its free deck.
Answer UnlockArmor(ServiceContext& context, const UnlockArmorRequest& request) {
    CheckEnum(static_cast<int32_t>(request.armorType), AccountData::ARMORS_COUNT, "armor");
    // Both conditions are tested before AccountUtils::UnlockArmor touches the account, so a
    // refused unlock leaves cash, decks and cards as they were.
    if (context.account.IsArmorUnlocked(request.armorType))
        Refuse("Armor " + korv::EnumToString(request.armorType) + " is unlocked already");
    if (!context.account.HasEnoughCash(OperationsCalculator::GetArmorUnlockPrice(request.armorType)))
        Refuse("Not enough cash to unlock armor " + korv::EnumToString(request.armorType));
    AccountUtils::UnlockArmor(context.account, request.armorType);
    return Plain(OperationCodes::UnlockArmor);
}

// The client charged its price already: one at least the rest's price now is kept.
Answer FinishMateRest(ServiceContext& context, const FinishMateRestRequest& request) {
    const int32_t mate = static_cast<int32_t>(request.mate);
    if (mate < 1 || mate > AccountData::MATES_COUNT) Refuse("Unknown mate: " + std::to_string(mate));
    // A reference into the account, not a copy: clearing timeWhenRested through it below is what
    // ends the rest.
    AccountData::MateConfig& config = context.account.GetMateData(request.mate);
    const std::vector<int32_t> due = OperationsCalculator::GetInstantRestPrice(config.level, config.timeWhenRested);
    // The sizes are compared first because this form of std::equal reads as many elements from
    // userPrice as due holds, and a shorter list would be read past its end. Each currency must be
    // covered by itself: for a due price of {0, 50}, {0, 60} passes but {10, 40} does not, as a
    // surplus in one does not make up for a lack in another.
    const bool covers = request.userPrice.size() == due.size() &&
                        std::equal(due.begin(), due.end(), request.userPrice.begin(), std::less_equal<int32_t>());
    if (!covers) Refuse("The price paid does not cover the rest's price now");
    // The amount taken is the one the client sent, not the one computed here, so both sides
    // subtract the same sum even when the two prices differ. The rest is cleared only once the
    // charge has gone through.
    Charge(context, request.userPrice, CashOperationType::FinishMateRest);
    config.timeWhenRested = 0;
    return Plain(OperationCodes::FinishMateRest);
}

Answer EnergyFill(ServiceContext& context, const EnergyFillRequest&) {
    // The fill's result is not returned to this handler, so the gain is measured as a difference:
    // 12 before and 15 after gives a delta of 3. The balance must therefore be read before the
    // fill.
    const int32_t before = context.account.cash.at(OperationsCalculator::INDEX_ENERGY);
    AccountUtils::FillEnergyByTime(context.account);
    auto response = std::make_unique<EnergyFillResponse>();
    response->energyDelta = context.account.cash.at(OperationsCalculator::INDEX_ENERGY) - before;
    response->nextCheckTime = context.account.nextFillEnergyTime;
    return response;
}

// The same before-and-after measurement as EnergyFill, on the PvP token balance and its own next
// fill time.
Answer TokensFill(ServiceContext& context, const PvpTokensFillRequest&) {
    const int32_t before = context.account.cash.at(OperationsCalculator::INDEX_PVP_TOKENS);
    AccountUtils::FillPvpTokensByTime(context.account);
    auto response = std::make_unique<PvpTokensFillResponse>();
    response->tokensDelta = context.account.cash.at(OperationsCalculator::INDEX_PVP_TOKENS) - before;
    response->nextCheckTime = context.account.nextFillTokensTime;
    return response;
}

// The counter moves, and with it the day's tasks scored by it.
Answer UpdateEventCounter(ServiceContext& context, const UpdateEventsCounterRequest& request) {
    CheckEnum(request.CounterId, AccountData::EVENT_COUNTERS_COUNT, "event counter");
    int64_t& counter = context.account.eventsCounters.at(static_cast<size_t>(request.CounterId));
    const int64_t delta = request.DeltaValue;
    // The limit is tested by subtraction because the sum itself could overflow, which is undefined
    // for signed integers. With a delta of 10, a counter at the maximum minus 10 is still accepted
    // and lands exactly on the maximum; one higher is refused. A delta of 0 passes both tests.
    // This stands before the first change, so a refusal leaves the counter, tasks and points
    // alone.
    if ((delta > 0 && counter > std::numeric_limits<int64_t>::max() - delta) ||
        (delta < 0 && counter < std::numeric_limits<int64_t>::min() - delta))
        Refuse("Event counter " + std::to_string(request.CounterId) + " would leave its range");
    counter += delta;
    DailyTaskRules::Score(context, request.CounterId, delta);
    auto response = std::make_unique<UpdateEventsCounterResponse>();
    response->CounterId = request.CounterId;
    response->Value = counter;
    // Not a plain read: the call also adds the points to the first tournament run, so it must
    // happen once per update. A delta of 3 with a coefficient of 5 adds and reports 15; without a
    // run, rules or a coefficient it reports 0.
    response->PointsForHeroPath = HeroPathRules::ScorePoints(context, request.CounterId, delta);
    // Tasks are attached only when the stored set belongs to today; otherwise the field keeps its
    // default and an older day's tasks are not sent.
    if (context.state.dailyTasks.day == context.Today())
        response->TasksAfterModification = DailyTaskRules::Models(context.state.dailyTasks);
    return response;
}

Answer DailyTasks(ServiceContext& context, const DailyTasksRequest&) {
    // Must come before Models, which builds the answer from the same stored tasks. That is why no
    // day check is needed here, unlike in UpdateEventCounter.
    DailyTaskRules::GiveTodaysTasks(context);
    auto response = std::make_unique<DailyTaskResponse>();
    response->DailyTasks = DailyTaskRules::Models(context.state.dailyTasks);
    return response;
}

// Sends the same four progress values as BattlePassData in LobbyDataAnswers.cpp, from the same
// BattlePassSeason::Progress, but without the season itself. A change to the progress fields
// concerns both.
Answer GetAccountBattlePassProgress(ServiceContext& context, const GetAccountBattlePassProgressRequest&) {
    const ServiceState::BattlePass& pass = BattlePassSeason::Progress(context);
    auto response = std::make_unique<GetAccountBattlePassProgressResponse>();
    response->battlePassPoints = pass.points;
    response->premiumBattlePassLastDay = pass.premiumLastDay;
    response->commonRewardClaimedLevels = pass.commonClaimed;
    response->premiumRewardClaimedLevels = pass.premiumClaimed;
    return response;
}

Answer IncrementRatingCounter(ServiceContext& context, const IncrementRatingCounterRequest& request) {
    // Increments are applied in list order, so a rating named twice is changed twice, and an empty
    // list changes nothing and still gets the plain answer.
    for (const Rating::RatingCounterIncrement& increment : request.increments) {
        CheckEnum(increment.counterId, AccountData::RATINGS_COUNT, "rating");
        // The cast to PlayerRating relies on the check just above. The delta is narrowed by
        // saturation, so a huge increment keeps its sign instead of wrapping to the opposite one.
        AccountUtils::ChangeAccountRating(context.account, static_cast<AccountData::PlayerRating>(increment.counterId),
                                          ToInt32(increment.delta));
    }
    return Plain(OperationCodes::IncrementRatingCounter);
}

// Only the ratings with a price are for sale.
Answer PurchaseRatingCounter(ServiceContext& context, const PurchaseRatingCounterRequest& request) {
    CheckEnum(static_cast<int32_t>(request.rating), AccountData::RATINGS_COUNT, "rating");
    auto response = std::make_unique<PurchaseRatingCounterResponse>();
    // GetRatingCost gives back two things: the price as its result and the amount of rating sold
    // through its second argument, which is the response's own field. The client is thus told
    // exactly the amount added to the account below.
    const std::vector<int32_t> price = OperationsCalculator::GetRatingCost(request.rating, response->ratingDelta);
    // An amount of zero or less marks a rating that can't be bought; testing it before Charge
    // means nothing is paid for it.
    if (response->ratingDelta <= 0) Refuse("Rating " + korv::EnumToString(request.rating) + " is not for sale");
    Charge(context, price, CashOperationType::IncrementRating);
    AccountUtils::ChangeAccountRating(context.account, request.rating, response->ratingDelta);
    return response;
}

}  // namespace

// The handlers sit in an unnamed namespace, so these registrations are the only way they are
// reached from outside; a new handler needs its own entry here.
void AddProgressionAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::Levelup, &LevelUp);
    handlers.Add(OperationCodes::UpgradeMate, &UpgradeMate);
    handlers.Add(OperationCodes::UnlockArmor, &UnlockArmor);
    handlers.Add(OperationCodes::FinishMateRest, &FinishMateRest);
    handlers.Add(OperationCodes::EnergyFill, &EnergyFill);
    handlers.Add(OperationCodes::TokensFill, &TokensFill);
    handlers.Add(OperationCodes::UpdateEventCounter, &UpdateEventCounter);
    handlers.Add(OperationCodes::DailyTasks, &DailyTasks);
    handlers.Add(OperationCodes::GetAccountBattlePassProgress, &GetAccountBattlePassProgress);
    handlers.Add(OperationCodes::IncrementRatingCounter, &IncrementRatingCounter);
    handlers.Add(OperationCodes::PurchaseRatingCounter, &PurchaseRatingCounter);
}

}  // namespace KorvaneServer::Service
