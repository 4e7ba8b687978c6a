/*
 * Describes an offer shown to the account for serialization: its id and the time it was shown.
 */
#include "protocol/messages/responses/AccountShownSubsOfferData.h"

namespace KorvaneCommon {

const korv::ClassInfo& AccountShownSubsOfferData::StaticClassInfo() {
    using C = AccountShownSubsOfferData;
    // ShowDate is 64 bits wide because a present-day time in milliseconds does not fit in 32.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C>("AccountShownSubsOfferData", "KorvaneCommon.AccountShownSubsOfferData",
                              korv::SendableMarker::Own)
            .Field<&C::Id>("Id", 0)
            .Field<&C::ShowDate>("ShowDate", 1)
            .Build();
    return info;
}

}  // namespace KorvaneCommon
