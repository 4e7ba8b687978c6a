/*
 * Decides whether a battle-pass season is still running and describes the season's data for
 * serialization.
 */
#include "protocol/messages/responses/BattlePassData.h"

#include "core/GameUtilsCore.h"

namespace KorvaneCommon {

// The last day itself counts: with lastDay 100 the season is active on day 100 and over on day
// 101. Nothing else is checked, so a season that has yet to start also passes, and the result can
// change between calls as the day advances.
bool BattlePassData::IsActive() const { return lastDay >= GameUtilsCore::CurrentDay(); }

const korv::ClassInfo& BattlePassData::StaticClassInfo() {
    using C = BattlePassData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C>("BattlePassData", "KorvaneCommon.BattlePassData", korv::SendableMarker::Own)
            .Optional<&C::lastDay>("lastDay", 0)
            .Optional<&C::seasonNumber>("seasonNumber", 1)
            .Optional<&C::commonRewardsByLevel>("commonRewardsByLevel", 2)
            .Optional<&C::premiumRewardsByLevel>("premiumRewardsByLevel", 3)
            .Optional<&C::startSeasonPosterBgKey>("startSeasonPosterBgKey", 4)
            .Optional<&C::startSeasonPosterTextKey>("startSeasonPosterTextKey", 5)
            .Optional<&C::startSeasonPosterRewardId>("startSeasonPosterRewardId", 6)
            .Build();
    return info;
}

}  // namespace KorvaneCommon
