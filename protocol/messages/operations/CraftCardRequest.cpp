/*
 * Registers the craft request's fields and runs the craft locally: ExecuteImpl takes the shared
 * local account, passes it through GetCard to CraftUtils, and wraps the resulting card id and
 * success flag in the response.
 */
#include "protocol/messages/operations/CraftCardRequest.h"

#include <string>

#include "account/CraftUtils.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/CraftCardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& CraftCardRequest::StaticClassInfo() {
    using C = CraftCardRequest;
    // usedRunes goes through Optional because the member is a std::optional and may be absent.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("CraftCardRequest", "KorvaneServer.Operations.CraftCardRequest")
            .Field<&C::craftLevel>("craftLevel", 0)
            .Field<&C::useCraftEnhancer>("useCraftEnhancer", 1)
            .Optional<&C::usedRunes>("usedRunes", 2)
            .Build();
    return info;
}

void CraftCardRequest::ExecuteImpl() {
    bool isSuccess = false;
    // An absent rune list becomes an empty vector, so GetCard sees no difference between the two.
    const std::vector<int32_t> runes = usedRunes ? std::vector<int32_t>(*usedRunes) : std::vector<int32_t>();
    const int32_t cardId = GetCard(LocalAnswers::Account(), craftLevel, runes, isSuccess);
    Log::Debug("Crafted card " + std::to_string(cardId) + GameData::CardsDB::Get(cardId)->ToString());
    response = std::make_unique<CraftCardResponse>(cardId, isSuccess);
}

int32_t CraftCardRequest::GetCard(const GameData::AccountData& account, GameData::AccountUtils::CraftLevel craftLevel,
                                  const std::vector<int32_t>& usedRunes, bool& isSuccess) {
    // Set before the call, since the craft reports through this same reference; the caller's
    // initial false is overwritten.
    isSuccess = true;
    return GameData::CraftUtils::CraftCard(static_cast<int32_t>(craftLevel), account, usedRunes, isSuccess);
}

}  // namespace KorvaneServer::Operations
