/*
 * Registers the upgraded mate, its level, the level-up state and the upgrade's id for
 * serialization; the static table is built once, on the first call.
 */
#include "protocol/messages/responses/UpgradeMateResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpgradeMateResponse::StaticClassInfo() {
    using C = UpgradeMateResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("UpgradeMateResponse", "KorvaneServer.Operations.UpgradeMateResponse")
            .Field<&C::mate>("mate", 0)
            .Field<&C::level>("level", 1)
            .Field<&C::levelUpState>("levelUpState", 2)
            .Field<&C::upgradeId>("upgradeId", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
