/*
 * Pairs a show flag with a period in seconds, set together by the second constructor or left at
 * false and 0.
 */
#pragma once
// The answer to the receive adv request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class ReceiveADVResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ReceiveADVResponse)

public:
    bool show = false;
    int32_t minADVPeriodSeconds = 0;

    ReceiveADVResponse() : AbstractResponse(OperationCodes::ReceiveADV) {}
    // In show(show) the outer name is the member, the inner one the parameter.
    ReceiveADVResponse(bool show, int32_t minADVPeriodSeconds)
        : AbstractResponse(OperationCodes::ReceiveADV), show(show), minADVPeriodSeconds(minADVPeriodSeconds) {}
};

}  // namespace KorvaneServer::Operations
