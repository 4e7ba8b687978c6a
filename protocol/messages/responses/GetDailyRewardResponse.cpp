/*
 * Builds the class table for the daily reward answer, where nextRewardDay is the one Field and the
 * other four members are Optional.
 */
#include "protocol/messages/responses/GetDailyRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetDailyRewardResponse::StaticClassInfo() {
    using C = GetDailyRewardResponse;
    // Of the optional members only reward can be empty in memory; the three integers have no unset
    // state other than 0.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetDailyRewardResponse", "KorvaneServer.Operations.GetDailyRewardResponse")
            .Field<&C::nextRewardDay>("nextRewardDay", 0)
            .Optional<&C::reward>("reward", 1)
            .Optional<&C::lastRewardDay>("lastRewardDay", 2)
            .Optional<&C::nextRewardSeason>("nextRewardSeason", 3)
            .Optional<&C::rewardId>("rewardId", 4)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
