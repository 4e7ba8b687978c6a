/*
 * Makes the mission record's fields known to the component system under fixed names, so scene data
 * can fill them. The fields belong to the inherited record, so each member pointer is first
 * converted to one of the component.
 */
#include "shell/MissionParams.h"

#include "engine/ComponentType.h"

namespace {

using Record = KorvaneServer::MissionParams;

// A field of the record as a member of the component.
template <class M>
M MissionParams::*AsComponentMember(M Record::*member) {
    // Valid because the component derives from the record, so every record member is also a member
    // of the component.
    return static_cast<M MissionParams::*>(member);
}

}  // namespace

void MissionParams::RegisterType() {
    korv::engine::ComponentTypes::Register<MissionParams>("MissionParams")
        .Field("sceneIdReadOnly", AsComponentMember(&Record::sceneIdReadOnly))
        .Field("noMates", AsComponentMember(&Record::noMates))
        .Field("minCreepsLevel", AsComponentMember(&Record::minCreepsLevel))
        .Field("maxCreepsLevel", AsComponentMember(&Record::maxCreepsLevel))
        .Field("forcedMateId", AsComponentMember(&Record::forcedMateId))
        .Field("testMate1", AsComponentMember(&Record::testMate1))
        .Field("testMate2", AsComponentMember(&Record::testMate2))
        .Field("testHeroArmor", AsComponentMember(&Record::testHeroArmor));
}
