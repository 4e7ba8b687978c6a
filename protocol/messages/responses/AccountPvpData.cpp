/*
 * Builds a rating row from match counts, deriving the win/loss ratio once in the constructor, and
 * describes the row for serialization.
 */
#include "protocol/messages/responses/AccountPvpData.h"

#include "core/Numbers.h"

namespace KorvaneCommon {

// Sets six members from the arguments; rank, name and leagueRank keep their defaults of 0 and an
// empty string until assigned separately.
AccountPvpData::AccountPvpData(int32_t accountId, int32_t matches, int32_t wins, int32_t loses, int32_t rating,
                               int32_t league, int32_t loselessMultiplier)
    : accountId(accountId), matches(matches), wins(wins), loses(loses), rating(rating), league(league) {
    // Testing for zero avoids a division by zero, and casting first keeps the fraction: 10 wins
    // and 4 losses give 2.5. With no losses, 7 wins and a multiplier of 3 give 21; that product is
    // formed in 64 bits so the multiplication itself cannot overflow.
    if (loses != 0) winLossRatio = static_cast<double>(wins) / static_cast<double>(loses);
    else winLossRatio = static_cast<double>(korv::WrapToInt32(static_cast<int64_t>(wins) * loselessMultiplier));
}

// winLossRatio is registered as a stored value, so changing wins or loses afterwards does not
// update it.
const korv::ClassInfo& AccountPvpData::StaticClassInfo() {
    using C = AccountPvpData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C>("AccountPvpData", "KorvaneCommon.AccountPvpData", korv::SendableMarker::Own)
            .Field<&C::accountId>("accountId", 0)
            .Field<&C::matches>("matches", 1)
            .Field<&C::wins>("wins", 2)
            .Field<&C::loses>("loses", 3)
            .Field<&C::rating>("rating", 4)
            .Field<&C::league>("league", 5)
            .Field<&C::winLossRatio>("winLossRatio", 6)
            .Field<&C::rank>("rank", 7)
            .Field<&C::name>("name", 8)
            .Field<&C::leagueRank>("leagueRank", 9)
            .Build();
    return info;
}

}  // namespace KorvaneCommon
