#include "data/economy/SubscriptionOfferItemsDB.h"

#include <algorithm>

#include "data/economy/LayoutNumbers.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& SubscriptionOfferItemData::StaticClassInfo() {
    using D = SubscriptionOfferItemData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("SubscriptionOfferItemData", "KorvaneServer.GameData.SubscriptionOfferItemData")
            .Field<&D::SubscriptionOfferId>("SubscriptionOfferId", 1, "subscription_offer_id")
            .Field<&D::StepNumber>("StepNumber", 2, "step_number")
            .Field<&D::ItemRewardId>("ItemRewardId", 3, "item_reward_id")
            .Build();
    return info;
}

namespace {
std::vector<const SubscriptionOfferItemData*> RowsOfOffer(int32_t subsofferId) {
    std::vector<const SubscriptionOfferItemData*> rows;
    for (const SubscriptionOfferItemData* row : SubscriptionOfferItemsDB::Iterator())
        if (row->SubscriptionOfferId == subsofferId) rows.push_back(row);
    return rows;
}
}  // namespace

std::optional<std::vector<const SubscriptionOfferItemData*>> SubscriptionOfferItemsDB::GetItemsOfSubscriptionOffer(
    int32_t subsofferId) const {
    const std::vector<const SubscriptionOfferItemData*> rows = RowsOfOffer(subsofferId);
    if (rows.empty()) return std::nullopt;
    int32_t steps = 0;
    for (const SubscriptionOfferItemData* row : rows) {
        CheckLayoutNumberFromOne(row->StepNumber, FullName(), row->id, "step_number");
        CheckLayoutNumberLimit(row->StepNumber, FullName(), row->id, "step_number");
        steps = std::max(steps, row->StepNumber);
    }
    std::vector<const SubscriptionOfferItemData*> items(static_cast<size_t>(steps), nullptr);
    for (const SubscriptionOfferItemData* row : rows) items[static_cast<size_t>(row->StepNumber - 1)] = row;
    return items;
}

int32_t SubscriptionOfferItemsDB::GetSubscriptionOfferStepsAmount(int32_t subsofferId) const {
    const std::vector<const SubscriptionOfferItemData*> rows = RowsOfOffer(subsofferId);
    if (rows.empty())
        throw korv::InvalidOperationException("SubscriptionOfferItemsDB: subscription offer " +
                                              std::to_string(subsofferId) + " has no steps");
    int32_t steps = rows.front()->StepNumber;
    for (const SubscriptionOfferItemData* row : rows) steps = std::max(steps, row->StepNumber);
    return steps;
}

}  // namespace KorvaneServer::GameData
