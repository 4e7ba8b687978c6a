/*
 * Carries the save card outcome; a default-built answer reads as not successful at level 0, and
 * both constructors give the base the same operation code.
 */
#pragma once
// The answer to the save card request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class SaveCardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(SaveCardResponse)

public:
    bool success = false;
    int32_t saveLevel = 0;

    SaveCardResponse() : AbstractResponse(OperationCodes::SaveCard) {}
    SaveCardResponse(bool success, int32_t saveLevel)
        : AbstractResponse(OperationCodes::SaveCard), success(success), saveLevel(saveLevel) {}
};

}  // namespace KorvaneServer::Operations
