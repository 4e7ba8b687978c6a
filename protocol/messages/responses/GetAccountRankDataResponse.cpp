/*
 * Builds the class table for the account's rank answer, with four members numbered 0 to 3 in the
 * order they are declared.
 */
#include "protocol/messages/responses/GetAccountRankDataResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetAccountRankDataResponse::StaticClassInfo() {
    using C = GetAccountRankDataResponse;
    // league, rank and leagueRank are all int32_t, so the compiler cannot notice if one is
    // registered under another's name.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetAccountRankDataResponse", "KorvaneServer.Operations.GetAccountRankDataResponse")
            .Field<&C::league>("league", 0)
            .Field<&C::rank>("rank", 1)
            .Field<&C::isQualifiedForLeagues>("isQualifiedForLeagues", 2)
            .Field<&C::leagueRank>("leagueRank", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
