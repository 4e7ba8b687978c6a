/*
 * Binds the daily reward columns to row fields and rejects a row whose season or day index is
 * above the shared limit.
 */
#include "data/economy/DailyRewardsDB.h"

#include <string>
#include <utility>

#include "core/Exceptions.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& DailyRewardData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<DailyRewardData, AbstractData>("DailyRewardData", "KorvaneServer.GameData.DailyRewardData")
            .Field<&DailyRewardData::strId>("strId", 1, "str_id")
            .Field<&DailyRewardData::rewardId>("rewardId", 2, "reward_id")
            .Field<&DailyRewardData::day>("day", 3, "day")
            .Field<&DailyRewardData::season>("season", 4, "season")
            .Build();
    return info;
}

void DailyRewardData::Validate() const {
    // The season is tested before the day, so when both are too large the exception names the
    // season. The limit itself is allowed: 1000 passes and 1001 throws.
    for (const auto& [column, index] : {std::pair<const char*, int32_t>{"season", season}, {"day", day}})
        if (index > MAX_INDEX)
            throw korv::InvalidDataException("column \"" + std::string(column) + "\": " + std::to_string(index) +
                                             " is above the limit of " + std::to_string(MAX_INDEX));
}

}  // namespace KorvaneServer::GameData
