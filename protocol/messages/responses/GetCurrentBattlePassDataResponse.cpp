/*
 * Builds the class table that puts the season data and the account's battle pass record side by
 * side in one answer.
 */
#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetCurrentBattlePassDataResponse::StaticClassInfo() {
    using C = GetCurrentBattlePassDataResponse;
    // Both entries use Field, although battlePassAccountData is a unique_ptr and can be null.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetCurrentBattlePassDataResponse", "KorvaneServer.Operations.GetCurrentBattlePassDataResponse")
            .Field<&C::battlePassData>("battlePassData", 0)
            .Field<&C::battlePassAccountData>("battlePassAccountData", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
