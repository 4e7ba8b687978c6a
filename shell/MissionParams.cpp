#include "shell/MissionParams.h"

#include "engine/ComponentType.h"

void MissionParams::RegisterType() {
    korv::engine::ComponentTypes::Register<MissionParams>("MissionParams")
        .Field("sceneIdReadOnly", &MissionParams::sceneIdReadOnly)
        .Field("noMates", &MissionParams::noMates)
        .Field("minCreepsLevel", &MissionParams::minCreepsLevel)
        .Field("maxCreepsLevel", &MissionParams::maxCreepsLevel)
        .Field("forcedMateId", &MissionParams::forcedMateId)
        .Field("testMate1", &MissionParams::testMate1)
        .Field("testMate2", &MissionParams::testMate2)
        .Field("testHeroArmor", &MissionParams::testHeroArmor);
}
