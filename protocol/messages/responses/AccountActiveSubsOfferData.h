#pragma once
// A subscription offer the account bought: the last step claimed (0 before the
// first claim), when it was claimed (milliseconds, 0 before), and whether the
// offer may be bought again.

#include <cstdint>

#include "data/serialization/Serializable.h"

namespace KorvaneCommon {

class AccountActiveSubsOfferData : public korv::Serializable {
    KORV_SERIALIZABLE(AccountActiveSubsOfferData)

public:
    int32_t Id = 0;
    int32_t LastRecievedStep = 0;
    int64_t LastRecievedStepDate = 0;
    bool IsRebuyable = false;
};

}  // namespace KorvaneCommon
