#pragma once
// The running battle-pass season: its last day, its number, the reward group of
// each level on both tracks, the start poster and the season's main reward.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Dictionary.h"
#include "data/serialization/Serializable.h"

namespace KorvaneCommon {

class BattlePassData : public korv::Serializable {
    KORV_SERIALIZABLE(BattlePassData)

public:
    // A day number.
    int64_t lastDay = 0;
    int32_t seasonNumber = 0;
    // Level to reward group id.
    std::optional<korv::Dictionary<int32_t, int32_t>> commonRewardsByLevel;
    std::optional<korv::Dictionary<int32_t, int32_t>> premiumRewardsByLevel;
    // The poster's image key; the lobby button's icon is this key + "_icon".
    std::optional<std::string> startSeasonPosterBgKey;
    std::optional<std::string> startSeasonPosterTextKey;
    // Below 1: none.
    int32_t startSeasonPosterRewardId = 0;

    // Until the end of lastDay by the device clock.
    bool IsActive() const;
};

}  // namespace KorvaneCommon
