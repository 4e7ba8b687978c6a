#pragma once
// The next energy check, or the error text of a refused start.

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
