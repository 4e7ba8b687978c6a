#include "data/economy/SkullsBoxesDB.h"

namespace KorvaneServer::GameData {

// fakeRewardId shares protocol key 2 with rewardId: in a protocol table the later field wins.
const korv::ClassInfo& SkullsBoxData::StaticClassInfo() {
    using D = SkullsBoxData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("SkullsBoxData", "KorvaneServer.GameData.SkullsBoxData")
            .Field<&D::skulls>("skulls", 1, "skulls")
            .Field<&D::rewardId>("rewardId", 2, "reward_id")
            .Field<&D::inappId>("inappId", 3, "inapp_id")
            .Field<&D::fakeRewardId>("fakeRewardId", 2, "fake_reward_id")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
