/*
 * Builds the class table for the new accounts rating table, one list of AccountPvpData records.
 */
#include "protocol/messages/responses/GetNewAccountsRatingTableResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetNewAccountsRatingTableResponse::StaticClassInfo() {
    using C = GetNewAccountsRatingTableResponse;
    // The matching operation code is GetNewRatingTable, so a search for the class name does not
    // find it.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetNewAccountsRatingTableResponse", "KorvaneServer.Operations.GetNewAccountsRatingTableResponse")
            .Field<&C::ratingsData>("ratingsData", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
