#pragma once
// The answer to the start game request.

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class StartGameResponse : public AbstractResponse {
    KORV_SERIALIZABLE(StartGameResponse)

public:
    int64_t nextEnergyCheckTime = -1;
    std::optional<std::string> errorString;

    StartGameResponse() : AbstractResponse(OperationCodes::StartGame) {}
};

}  // namespace KorvaneServer::Operations
