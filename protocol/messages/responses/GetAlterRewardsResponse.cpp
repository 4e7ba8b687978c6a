/*
 * Builds two class tables, one for the nested AlterRewardInfo record and one for the answer, whose
 * dictionary maps an integer key to a list of such records.
 */
#include "protocol/messages/responses/GetAlterRewardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetAlterRewardsResponse::AlterRewardInfo::StaticClassInfo() {
    using N = GetAlterRewardsResponse::AlterRewardInfo;
    // Unlike the response tables, this one names no base class and passes SendableMarker::Own; the
    // full name spells the nesting with a dot.
    static const korv::ClassInfo info =
        korv::ClassBuilder<N>("AlterRewardInfo", "KorvaneServer.Operations.GetAlterRewardsResponse.AlterRewardInfo",
                              korv::SendableMarker::Own)
            .Field<&N::id>("id", 0)
            .Field<&N::rewardItemId>("rewardItemId", 1)
            .Field<&N::challengeId>("challengeId", 2)
            .Build();
    return info;
}

const korv::ClassInfo& GetAlterRewardsResponse::StaticClassInfo() {
    using C = GetAlterRewardsResponse;
    // Registers only the dictionary. The fields of a record are described in AlterRewardInfo's own
    // table, so a new record field belongs there.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetAlterRewardsResponse", "KorvaneServer.Operations.GetAlterRewardsResponse")
            .Field<&C::AltRewards>("AltRewards", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
