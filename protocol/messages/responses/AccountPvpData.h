#pragma once
// One row of the PvP accounts rating table as the server sends it.

#include <cstdint>
#include <string>

#include "data/serialization/Serializable.h"

namespace KorvaneCommon {

class AccountPvpData : public korv::Serializable {
    KORV_SERIALIZABLE(AccountPvpData)

public:
    int32_t accountId = 0;
    int32_t matches = 0;
    int32_t wins = 0;
    int32_t loses = 0;
    int32_t rating = 0;
    // A league number (None 0 to Platinum 5).
    int32_t league = 0;
    double winLossRatio = 0;
    int32_t rank = 0;
    std::string name;
    int32_t leagueRank = 0;

    AccountPvpData() = default;
    // winLossRatio is wins / loses, or without losses wins * loselessMultiplier
    // (a 32-bit product).
    AccountPvpData(int32_t accountId, int32_t matches, int32_t wins, int32_t loses, int32_t rating, int32_t league,
                   int32_t loselessMultiplier);
};

}  // namespace KorvaneCommon
