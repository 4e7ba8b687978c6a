/*
 * Describes the open hero path slot answer: a success flag, the slot id and rewards that may be
 * absent.
 */
#include "protocol/messages/responses/OpenHeroPathSlotResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& OpenHeroPathSlotResponse::StaticClassInfo() {
    using C = OpenHeroPathSlotResponse;
    // The registered names start with capitals, just as the members do.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "OpenHeroPathSlotResponse", "KorvaneServer.Operations.OpenHeroPathSlotResponse")
            .Field<&C::IsSuccess>("IsSuccess", 0)
            .Field<&C::SlotId>("SlotId", 1)
            .Optional<&C::Rewards>("Rewards", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
