/*
 * Books a rolled box into the account and the statistics. The screen calls Report first, then
 * Apply, which charges, grants and sends the remaining reports. Both work on the signed-in account
 * or on global services, so no state is kept here.
 */
#include "shop/LootboxOpening.h"

#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/CashOperationType.h"
#include "account/EventCountersService.h"
#include "account/OperationsCalculator.h"
#include "progression/EventManagerUtils.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/SignedInAccount.h"

namespace KorvaneCommon::UI {

using KorvaneServer::GameData::OperationsCalculator;

std::vector<int32_t> LootboxOpening::FreePrice() { return std::vector<int32_t>(OperationsCalculator::CASH_TYPES, 0); }

void LootboxOpening::Report(const LootboxData& box, int32_t step) {
    AnalyticsHelper::OnLootboxOpened(box.Id, box.CategoryId, SOURCE, step);
    EventCountersService::Current().SaveData(EventManagerUtils::GetLootboxEventEnumByTechName(box.TechName), 1);
}

void LootboxOpening::Apply(KorvaneServer::Operations::BuyRewardForCashResponse& answer, int32_t lootboxId,
                           GoldSpentReport when) {
    auto& account = Shop::SignedInAccount();
    const std::vector<int32_t>& price = answer.price;
    const std::string target = "lootbox_" + std::to_string(lootboxId);
    auto reportGoldSpent = [&] {
        // The balance is read when the report runs, so its place matters. If 30 gold is charged
        // from 100 and the reward adds 50, a report before the grant carries 70 and one after it
        // carries 120. The size check lets a shorter price pass without a report.
        if (price.size() > 4 && price[4] > 0) AnalyticsHelper::OnGoldSpend(target, SOURCE, price[4], account.cash.at(4));
    };
    account.ChargeCash(price, true);
    if (when == GoldSpentReport::BeforeGrant) reportGoldSpent();
    KorvaneServer::GameData::AccountUtils::GrantReward(account, &answer.reward);
    auto reportCharge = [&] {
        // Only slot 0 decides whether the charge is reported, so a price in parts or gold alone
        // sends nothing from here.
        if (!price.empty() && price[0] > 0)
            AnalyticsHelper::OnAccountChargeCash(price, KorvaneServer::GameData::CashOperationType::Booster);
    };
    if (when == GoldSpentReport::AfterGrant) {
        reportCharge();
        reportGoldSpent();
    }
    // The gold earned is reported after the grant in both modes, so the balance sent with it
    // includes the reward.
    const auto& cash = answer.reward.cash;
    if (cash && cash->size() > 4 && (*cash)[4] > 0)
        AnalyticsHelper::OnGoldEarned(false, target, (*cash)[4], account.cash.at(4));
    if (when == GoldSpentReport::BeforeGrant) reportCharge();
    if (const auto& cards = answer.reward.cards; cards && !cards->empty()) {
        EventCountersService::Current().SaveReceivingCardsEventsByIds(RewardRecievingType::Lootbox, *cards);
        AnalyticsHelper::OnBoosterOpen(*cards);
    }
}

}  // namespace KorvaneCommon::UI
