// How many enemies a battle can spawn: the spawners that the mission script's
// spawn effects name, each time they are named.

#include "rules/mission/MissionBoard.h"

namespace korv::testing {
namespace {

TEST_F(MissionBoard, EnemySpawnsCountEverySpawnEffectOfAnEnemySpawner) {
    QuestEvent& event = Add("waves", false);
    for (int n = 0; n < 2; ++n) Eff(event, ET::SpawnUnits, {{QuestEffect::KEY_QUEST_OBJECT_ID, 2}});
    Eff(event, ET::SpawnUnits, {{QuestEffect::KEY_QUEST_OBJECT_ID, 99}});
    EXPECT_EQ(board->GetEnemySpawnsAmount(0), 2);
    EXPECT_EQ(board->GetEnemySpawnsAmount(1), 0);
}

}  // namespace
}  // namespace korv::testing
