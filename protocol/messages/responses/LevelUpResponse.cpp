/*
 * Describes the level-up answer: armour type, new level and state through Field, the upgrade id
 * through Optional.
 */
#include "protocol/messages/responses/LevelUpResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LevelUpResponse::StaticClassInfo() {
    using R = LevelUpResponse;
    // upgradeId is a plain int32_t, so it holds 0 when nothing was set.
    static const korv::ClassInfo info =
        korv::ClassBuilder<R, AbstractResponse>("LevelUpResponse", "KorvaneServer.Operations.LevelUpResponse")
            .Field<&R::armorType>("armorType", 0)
            .Field<&R::newLevel>("newLevel", 1)
            .Field<&R::state>("state", 2)
            .Optional<&R::upgradeId>("upgradeId", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
