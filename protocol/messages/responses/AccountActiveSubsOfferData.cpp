/*
 * Describes one bought subscription offer for serialization, as a plain data record and not as a
 * response.
 */
#include "protocol/messages/responses/AccountActiveSubsOfferData.h"

namespace KorvaneCommon {

const korv::ClassInfo& AccountActiveSubsOfferData::StaticClassInfo() {
    using C = AccountActiveSubsOfferData;
    // The registered names repeat the members' spelling, LastRecievedStep included; respelling a
    // string changes the field's name in the message.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C>("AccountActiveSubsOfferData", "KorvaneCommon.AccountActiveSubsOfferData",
                              korv::SendableMarker::Own)
            .Field<&C::Id>("Id", 0)
            .Field<&C::LastRecievedStep>("LastRecievedStep", 1)
            .Field<&C::LastRecievedStepDate>("LastRecievedStepDate", 2)
            .Field<&C::IsRebuyable>("IsRebuyable", 3)
            .Build();
    return info;
}

}  // namespace KorvaneCommon
