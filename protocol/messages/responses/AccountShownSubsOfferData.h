#pragma once
// A subscription offer the account may buy, and when the server first showed it
// (milliseconds).

#include <cstdint>

#include "data/serialization/Serializable.h"

namespace KorvaneCommon {

class AccountShownSubsOfferData : public korv::Serializable {
    KORV_SERIALIZABLE(AccountShownSubsOfferData)

public:
    int32_t Id = 0;
    int64_t ShowDate = 0;
};

}  // namespace KorvaneCommon
