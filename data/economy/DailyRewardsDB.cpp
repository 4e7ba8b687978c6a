#include "data/economy/DailyRewardsDB.h"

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

}  // namespace KorvaneServer::GameData
