/*
 * Opens a booster locally by crafting cards one after another for the signed-in account and
 * handing their ids to the response. The loop tracks whether every card so far was common, since
 * that decides how the last one is crafted.
 */
#include "protocol/messages/operations/OpenBoosterRequest.h"

#include <vector>

#include "account/AccountUtils.h"
#include "account/CraftUtils.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/OpenBoosterResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& OpenBoosterRequest::StaticClassInfo() {
    using C = OpenBoosterRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("OpenBoosterRequest", "KorvaneServer.Operations.OpenBoosterRequest")
            .Build();
    return info;
}

void OpenBoosterRequest::ExecuteImpl() {
    // The last card may not be common when every card before it is.
    const GameData::AccountData& account = LocalAnswers::Account();
    const int32_t count = GameParameters::boosterCardsCount;
    std::vector<int32_t> cardIds;
    bool allCommon = true;
    for (int32_t i = 0; i < count; ++i) {
        // With a count of 5, four common cards make this true at i = 4; one rarer card earlier
        // keeps it false. With a count of 1 it is true at once.
        const bool disableCommonGroup = i == count - 1 && allCommon;
        const int32_t cardId = GameData::CraftUtils::CraftCard(
            static_cast<int32_t>(GameData::AccountUtils::CraftLevel::Booster), account, disableCommonGroup, {}, true);
        if (GameData::CardsDB::Get(cardId)->rarity != GameData::CardData::Rarity::Common) allCommon = false;
        cardIds.push_back(cardId);
    }
    response = std::make_unique<OpenBoosterResponse>(std::move(cardIds));
}

}  // namespace KorvaneServer::Operations
