/*
 * Describes the open pending lootbox answer: the lootbox id, an owned number and the success flag.
 */
#include "protocol/messages/responses/OpenPendingLootboxResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& OpenPendingLootboxResponse::StaticClassInfo() {
    using C = OpenPendingLootboxResponse;
    // owned is an int32_t, not a flag; the yes-or-no result is isSuccess, numbered 2.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "OpenPendingLootboxResponse", "KorvaneServer.Operations.OpenPendingLootboxResponse")
            .Field<&C::lootboxId>("lootboxId", 0)
            .Field<&C::owned>("owned", 1)
            .Field<&C::isSuccess>("isSuccess", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
