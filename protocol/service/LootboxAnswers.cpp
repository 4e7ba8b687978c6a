// The lootboxes family: a held box opened, counted down; its roll is then
// bought at price zero, once per opened box (BuyRewardForCash, PurchaseAnswers.cpp).

#include <algorithm>

#include "data/economy/LootboxesDB.h"
#include "protocol/messages/operations/OpenPendingLootboxRequest.h"
#include "protocol/messages/responses/OpenPendingLootboxResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using namespace Operations;

namespace {

// A held box is taken from the account and its roll waits for its zero-price
// buy; without a held box of an enabled lootbox the answer reports no success
// and nothing changes.
Answer OpenPendingLootbox(ServiceContext& context, const OpenPendingLootboxRequest& request) {
    auto response = std::make_unique<OpenPendingLootboxResponse>();
    response->lootboxId = request.lootboxId;
    int32_t held = 0;
    context.account.lootboxes.TryGetValue(request.lootboxId, held);
    const GameData::LootboxesData* row = GameData::LootboxesDB::TryGet(request.lootboxId);
    if (!row || !row->enabled || held < 1) {
        response->owned = std::max(0, held);
        response->isSuccess = false;
        return response;
    }
    context.account.lootboxes[request.lootboxId] = held - 1;
    context.state.openedLootboxes[request.lootboxId] += 1;
    response->owned = held - 1;
    response->isSuccess = true;
    return response;
}

}  // namespace

void AddLootboxAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::OpenPendingLootbox, &OpenPendingLootbox);
}

}  // namespace KorvaneServer::Service
