#pragma once
// The answer to the mark app rated request.

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class MarkAppRatedResponse : public AbstractResponse {
    KORV_SERIALIZABLE(MarkAppRatedResponse)

public:
    bool isSuccess = false;

    MarkAppRatedResponse() : AbstractResponse(OperationCodes::MarkAppRated) {}
};

}  // namespace KorvaneServer::Operations
